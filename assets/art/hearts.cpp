// The red heart of the hearts-left problem: a plump, glossy heart on white,
// and the same heart alone as the mouse pointer while one is carried.

#include <QLinearGradient>
#include <QPen>
#include <QRadialGradient>

#include "assets/art/classroom.h"
#include "assets/art/paintkit.h"

namespace art::painters {

namespace {

using namespace kit;

constexpr qreal kHeartSize = 57;

QPainterPath heartShape() {
    QPainterPath heart(QPointF(28.5, 50));
    heart.cubicTo(QPointF(20, 43), QPointF(5, 34), QPointF(5, 20.5));
    heart.cubicTo(QPointF(5, 11.5), QPointF(11.5, 6), QPointF(18.2, 6));
    heart.cubicTo(QPointF(23.2, 6), QPointF(27, 9), QPointF(28.5, 13.5));
    heart.cubicTo(QPointF(30, 9), QPointF(33.8, 6), QPointF(38.8, 6));
    heart.cubicTo(QPointF(45.5, 6), QPointF(52, 11.5), QPointF(52, 20.5));
    heart.cubicTo(QPointF(52, 34), QPointF(37, 43), QPointF(28.5, 50));
    heart.closeSubpath();
    return heart;
}

// The heart in its 57 x 57 design.
void heart(QPainter& p, qreal outlineScale) {
    const QPainterPath shape = heartShape();
    QRadialGradient body(QPointF(20, 19), 38, QPointF(16, 15));
    body.setColorAt(0.0, QColor(0xff, 0x9a, 0xa4));
    body.setColorAt(0.25, QColor(0xf5, 0x3a, 0x52));
    body.setColorAt(0.7, QColor(0xd6, 0x14, 0x32));
    body.setColorAt(1.0, QColor(0x96, 0x06, 0x1e));
    p.setPen(QPen(QColor(0x78, 0x04, 0x18), 1.0 * outlineScale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(body);
    p.drawPath(shape);

    // A rim of reflected light along the lower right.
    {
        PainterScope rim(p);
        p.setClipPath(shape);
        p.setPen(QPen(QColor(255, 170, 180, 110), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath edge(QPointF(49.5, 22));
        edge.cubicTo(QPointF(49, 32), QPointF(38, 40), QPointF(30.5, 46.5));
        p.drawPath(edge);
    }

    // The gloss on the left lobe, and a sparkle.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 205));
    {
        PainterScope gloss(p);
        p.translate(14.2, 17.5);
        p.rotate(-38);
        p.drawEllipse(QRectF(-2.6, -5.4, 5.2, 10.8));
    }
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(QPointF(21.5, 11.8), 1.6, 1.3);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawEllipse(QPointF(40, 12.5), 2.6, 1.5);
}

}  // namespace

void heartOnWhite(QPainter& p, QSizeF size) {
    PainterScope scope(p);
    smooth(p);
    fitDesign(p, size, kHeartSize, kHeartSize);
    p.fillRect(QRectF(0, 0, kHeartSize, kHeartSize), Qt::white);
    // A soft shadow where the heart rests.
    QRadialGradient shadow(QPointF(28.5, 52), 15);
    shadow.setColorAt(0, QColor(90, 40, 50, 60));
    shadow.setColorAt(1, QColor(90, 40, 50, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(28.5, 52), 15, 3.2);
    heart(p, 1.0);
}

void heartIcon(QPainter& p, QSizeF size) {
    PainterScope scope(p);
    smooth(p);
    fitDesign(p, size, 32, 32);
    // The heart's design is wider than it is tall; the pointer shows it whole.
    placeInto(p, QRectF(-1.5, -1.5, 35, 35), kHeartSize, kHeartSize);
    heart(p, 2.2);
}

}  // namespace art::painters
