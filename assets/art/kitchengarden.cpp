// The vegetable of the comparing windows: the green pepper of `comp6` (the
// lily of `contrast` is the flower of the word problems). Like the fruit it is flat,
// bright shapes lit from the upper left, with a soft highlight and a thin
// outline a shade darker than their colour.

#include <QLinearGradient>
#include <QPen>
#include <QRadialGradient>
#include <cmath>

#include "assets/art/comparingpainters.h"
#include "assets/art/paintkit.h"

namespace art::painters {

namespace {

using namespace kit;

constexpr qreal kPepperWidth = 30;
constexpr qreal kPepperHeight = 27;

void paintPepper(QPainter& p) {
    // The body: two broad shoulders under the stalk, sides swelling out and
    // three lobes at the bottom.
    QPainterPath body(QPointF(15, 7.4));
    body.cubicTo(QPointF(18.5, 5.6), QPointF(25.5, 5.4), QPointF(27.4, 9.6));
    body.cubicTo(QPointF(29.2, 13.8), QPointF(28.2, 20.4), QPointF(25.6, 23.6));
    body.cubicTo(QPointF(24.2, 25.6), QPointF(21.4, 26.2), QPointF(19.8, 24.6));
    body.cubicTo(QPointF(18.4, 26.6), QPointF(11.8, 26.8), QPointF(10.2, 24.7));
    body.cubicTo(QPointF(8.4, 26.2), QPointF(5.6, 25.4), QPointF(4.4, 23.4));
    body.cubicTo(QPointF(1.8, 20.2), QPointF(0.8, 13.8), QPointF(2.6, 9.6));
    body.cubicTo(QPointF(4.5, 5.4), QPointF(11.5, 5.6), QPointF(15, 7.4));
    body.closeSubpath();
    QRadialGradient g(QPointF(10, 12), 19, QPointF(9, 11));
    g.setColorAt(0.0, QColor(0x9a, 0xe4, 0x52));
    g.setColorAt(0.35, QColor(0x4c, 0xb0, 0x2c));
    g.setColorAt(0.8, QColor(0x23, 0x7a, 0x18));
    g.setColorAt(1.0, QColor(0x12, 0x4c, 0x0e));
    p.setPen(QPen(QColor(0x10, 0x44, 0x0c), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(body);

    // The grooves between the lobes, shaded, each with a light edge.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x14, 0x50, 0x10, 190), 0.9, Qt::SolidLine, Qt::RoundCap));
    QPainterPath grooves(QPointF(10.6, 9.4));
    grooves.cubicTo(QPointF(9.2, 14), QPointF(9.4, 20), QPointF(10.2, 24.4));
    grooves.moveTo(QPointF(19.4, 9.4));
    grooves.cubicTo(QPointF(20.8, 14), QPointF(20.6, 20), QPointF(19.8, 24.3));
    p.drawPath(grooves);
    p.setPen(QPen(QColor(0xb4, 0xee, 0x7a, 120), 0.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(grooves.translated(0.8, 0));

    // Gloss on the lit lobe.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 190));
    p.save();
    p.translate(6.2, 14.5);
    p.rotate(12);
    p.drawEllipse(QRectF(-1.1, -3.6, 2.2, 7.2));
    p.restore();
    p.setBrush(QColor(255, 255, 255, 130));
    p.drawEllipse(QPointF(13.4, 10.6), 1.3, 0.8);

    // The cap the stalk grows from, and the stalk bending to the right.
    QPainterPath cap(QPointF(10.4, 7.6));
    cap.quadTo(QPointF(15, 3.8), QPointF(19.6, 7.6));
    cap.quadTo(QPointF(15, 9.4), QPointF(10.4, 7.6));
    p.setPen(QPen(QColor(0x2a, 0x4a, 0x14), 0.6));
    p.setBrush(QColor(0x4e, 0x7e, 0x22));
    p.drawPath(cap);
    QPainterPath stalk(QPointF(15, 6.6));
    stalk.cubicTo(QPointF(15, 3.6), QPointF(16.4, 1.6), QPointF(19.2, 0.9));
    p.setPen(QPen(QColor(0x3c, 0x5e, 0x1a), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stalk);
    p.setPen(QPen(QColor(0x8c, 0xb0, 0x50), 0.7, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stalk.translated(-0.4, -0.2));
}

}  // namespace

void greenPepper(QPainter& p, QSizeF size) {
    PainterScope scope(p);
    smooth(p);
    fitDesign(p, size, kPepperWidth, kPepperHeight);
    paintPepper(p);
}

}  // namespace art::painters
