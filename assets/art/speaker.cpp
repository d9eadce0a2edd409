// The speaker that reads a question aloud, and the main menu's toggle of
// reading every question, on and off.
#include <QPainterPath>

#include "assets/art/painters.h"
#include "assets/art/paintkit.h"

namespace art::painters {

namespace {

using namespace kit;

// A round, light button with a loudspeaker on it; `on` adds the sound
// waves, off crosses them out, so a child sees the state without reading.
void speaker(QPainter& p, QSizeF size, bool on, bool toggle) {
    PainterScope scope(p);
    smooth(p);
    fitDesign(p, size, 28, 28);

    QRadialGradient face(QPointF(11, 9), 16);
    face.setColorAt(0, toggle && !on ? QColor(0xf2, 0xf2, 0xf2) : QColor(0xff, 0xf6, 0xc8));
    face.setColorAt(1, toggle && !on ? QColor(0xc8, 0xc8, 0xc8) : QColor(0xff, 0xcc, 0x4d));
    p.setPen(QPen(QColor(0x9a, 0x6a, 0x10), 1.2));
    p.setBrush(face);
    p.drawEllipse(QRectF(1, 1, 26, 26));

    const QColor ink = toggle && !on ? QColor(0x70, 0x70, 0x70) : QColor(0x1f, 0x4f, 0xb0);
    QPainterPath body;
    body.moveTo(6, 11);
    body.lineTo(9.5, 11);
    body.lineTo(14.5, 6.5);
    body.lineTo(14.5, 21.5);
    body.lineTo(9.5, 17);
    body.lineTo(6, 17);
    body.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(body);

    if (on) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(12.5, 10, 6, 8), -50 * 16, 100 * 16);
        p.drawArc(QRectF(11, 6.5, 11, 15), -50 * 16, 100 * 16);
    } else {
        p.setPen(QPen(QColor(0xd0, 0x20, 0x20), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(17, 10.5), QPointF(22.5, 17.5));
        p.drawLine(QPointF(22.5, 10.5), QPointF(17, 17.5));
    }
}

}  // namespace

void speakerButton(QPainter& p, QSizeF size) { speaker(p, size, true, false); }
void readAloudOn(QPainter& p, QSizeF size) { speaker(p, size, true, true); }
void readAloudOff(QPainter& p, QSizeF size) { speaker(p, size, false, true); }

}  // namespace art::painters
