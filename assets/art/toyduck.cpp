// The yellow rubber duck beneath the nine cards of `comp4`. It fills its
// square, so that every card taken away uncovers a piece worth seeing: the
// head and its red beak in the upper row, the wing and the tail in the middle,
// the round belly afloat on a little water in the lowest.

#include <QLinearGradient>
#include <QPen>
#include <QRadialGradient>

#include "assets/art/paintkit.h"
#include "assets/art/toyduck.h"

namespace art::painters {

namespace {

using namespace kit;

constexpr qreal kWidth = 145;
constexpr qreal kHeight = 142;

const QColor kOutline(0xb8, 0x72, 0x00);
const QColor kLight(0xff, 0xf3, 0x9a);
const QColor kYellow(0xff, 0xd8, 0x1e);
const QColor kDeep(0xf0, 0xa8, 0x00);

// The rubber skin: bright where the light comes from the upper left, deeper
// yellow where the body turns away.
QBrush skin(QPointF light, qreal radius) {
    QRadialGradient g(light, radius, light - QPointF(radius * 0.12, radius * 0.12));
    g.setColorAt(0.0, kLight);
    g.setColorAt(0.45, kYellow);
    g.setColorAt(1.0, kDeep);
    return g;
}

QPainterPath bodyShape() {
    QPainterPath body(QPointF(34, 80));
    body.cubicTo(QPointF(12, 92), QPointF(14, 127), QPointF(52, 133));
    body.cubicTo(QPointF(80, 138), QPointF(114, 136), QPointF(129, 119));
    body.cubicTo(QPointF(140, 106), QPointF(143, 82), QPointF(139, 58));
    body.cubicTo(QPointF(134, 64), QPointF(126, 71), QPointF(115, 75));
    body.cubicTo(QPointF(103, 79), QPointF(92, 79), QPointF(82, 75));
    body.cubicTo(QPointF(68, 70), QPointF(50, 71), QPointF(34, 80));
    body.closeSubpath();
    return body;
}

void water(QPainter& p, qreal top, const QColor& colour, qreal phase) {
    QPainterPath wave(QPointF(0, top));
    for (int i = 0; i < 6; ++i) {
        const qreal x = i * 24.5 + phase;
        wave.cubicTo(QPointF(x + 6, top - 4), QPointF(x + 18, top - 4), QPointF(x + 24.5, top));
    }
    wave.lineTo(kWidth, kHeight);
    wave.lineTo(0, kHeight);
    wave.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(wave);
}

void paintDuck(QPainter& p) {
    const QPen outline(kOutline, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // Water behind the duck.
    {
        PainterScope scope(p);
        p.setClipRect(QRectF(0, 0, kWidth, kHeight));
        water(p, 122, QColor(0x8e, 0xd0, 0xf2, 200), -8);
    }

    // The body: a round-bellied boat whose tail turns up at the back.
    const QPainterPath body = bodyShape();
    p.setPen(outline);
    p.setBrush(skin(QPointF(62, 92), 78));
    p.drawPath(body);

    // The wing, raised a little from the body, with three feather lines.
    QPainterPath wing(QPointF(68, 93));
    wing.cubicTo(QPointF(80, 82), QPointF(108, 82), QPointF(121, 95));
    wing.cubicTo(QPointF(113, 99), QPointF(107, 113), QPointF(91, 115));
    wing.cubicTo(QPointF(77, 116), QPointF(66, 106), QPointF(68, 93));
    wing.closeSubpath();
    p.setBrush(skin(QPointF(84, 90), 40));
    p.drawPath(wing);
    // Feathers at the wing's tip.
    p.setPen(QPen(kOutline.lighter(118), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath feathers(QPointF(95, 97));
    feathers.quadTo(QPointF(106, 94), QPointF(116, 96));
    feathers.moveTo(QPointF(93, 104));
    feathers.quadTo(QPointF(104, 102), QPointF(112, 100));
    feathers.moveTo(QPointF(92, 110));
    feathers.quadTo(QPointF(100, 109), QPointF(106, 106));
    p.drawPath(feathers);

    // The head, with a little curl of a tuft on top.
    QPainterPath tuft(QPointF(52, 14));
    tuft.cubicTo(QPointF(48, 4), QPointF(58, -1), QPointF(64, 5));
    tuft.cubicTo(QPointF(60, 4), QPointF(56, 7), QPointF(60, 13));
    tuft.closeSubpath();
    p.setPen(outline);
    p.setBrush(skin(QPointF(54, 6), 12));
    p.drawPath(tuft);
    p.setBrush(skin(QPointF(46, 30), 44));
    p.drawEllipse(QPointF(56, 45), 33, 32);

    // The beak, red, in two parts, opened just a little in a smile.
    QPainterPath upper(QPointF(31, 39));
    upper.cubicTo(QPointF(18, 33), QPointF(5, 36), QPointF(3, 46));
    upper.cubicTo(QPointF(9, 50), QPointF(20, 52), QPointF(31, 52));
    upper.closeSubpath();
    QPainterPath lower(QPointF(30, 52));
    lower.cubicTo(QPointF(19, 53), QPointF(9, 54), QPointF(9, 58));
    lower.cubicTo(QPointF(15, 64), QPointF(26, 62), QPointF(32, 57));
    lower.closeSubpath();
    QLinearGradient red(0, 34, 0, 62);
    red.setColorAt(0.0, QColor(0xff, 0x6a, 0x4a));
    red.setColorAt(0.5, QColor(0xe8, 0x2a, 0x1a));
    red.setColorAt(1.0, QColor(0xb0, 0x14, 0x10));
    p.setPen(QPen(QColor(0x8a, 0x10, 0x0c), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(red);
    p.drawPath(lower);
    p.drawPath(upper);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QRectF(12, 38.5, 9, 3.2));

    // The eye, big and shining, and a rosy cheek.
    p.setBrush(QColor(0xff, 0x8a, 0x60, 110));
    p.drawEllipse(QPointF(60, 57), 7.5, 4.8);
    p.setBrush(QColor(0x1e, 0x14, 0x10));
    p.drawEllipse(QPointF(47, 37), 5.6, 7.0);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(45.3, 34.4), 2.2, 2.4);
    p.drawEllipse(QPointF(49, 40.5), 0.9, 0.9);

    // Gloss on the rubber: on the crown and along the back.
    p.setBrush(QColor(255, 255, 255, 170));
    p.save();
    p.translate(66, 24);
    p.rotate(35);
    p.drawEllipse(QRectF(-4, -8, 8, 16));
    p.restore();
    p.setPen(QPen(QColor(255, 255, 255, 150), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(28, 88, 40, 40), 150 * 16, 55 * 16);

    // Ripples in front, where the belly meets the water.
    {
        PainterScope scope(p);
        p.setClipRect(QRectF(0, 0, kWidth, kHeight));
        p.setClipPath(body, Qt::IntersectClip);
        water(p, 127, QColor(0xc4, 0xe8, 0xfc, 110), 4);
    }
    p.setPen(QPen(QColor(0xff, 0xff, 0xff, 200), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(6, 126, 22, 6), 20 * 16, 140 * 16);
    p.drawArc(QRectF(118, 124, 22, 6), 20 * 16, 140 * 16);
}

}  // namespace

void cardDuck(QPainter& p, QSizeF size) {
    PainterScope scope(p);
    smooth(p);
    fitDesign(p, size, kWidth, kHeight);
    paintDuck(p);
}

}  // namespace art::painters
