// The animals of the counting windows: a green frog sitting up to be
// counted, and a yellow toy duck afloat. Both share the fruit's look: bright
// bodies lit from the upper left, a soft highlight and an outline a shade
// darker than the body.

#include <QLinearGradient>
#include <QPen>
#include <QRadialGradient>
#include <array>
#include <cmath>

#include "assets/art/numberart.h"
#include "assets/art/paintkit.h"

namespace art::painters {

namespace {

using namespace kit;

constexpr qreal kFrogWidth = 40;
constexpr qreal kFrogHeight = 56;

const QColor kFrogLine(0x1f, 0x5e, 0x1a);

QBrush frogSkin(QPointF light, qreal radius) {
    QRadialGradient g(light, radius);
    g.setColorAt(0.0, QColor(0xb4, 0xe8, 0x64));
    g.setColorAt(0.45, QColor(0x6c, 0xbe, 0x3a));
    g.setColorAt(1.0, QColor(0x2e, 0x86, 0x28));
    return g;
}

// A webbed foot of three rounded toes fanning out from `heel`.
void webbedFoot(QPainter& p, QPointF heel, qreal direction, qreal reach) {
    PainterScope scope(p);
    QPainterPath foot;
    foot.setFillRule(Qt::WindingFill);
    for (const qreal spread : {-0.62, 0.0, 0.62}) {
        const qreal a = direction + spread;
        const QPointF tip = heel + QPointF(std::cos(a), std::sin(a)) * reach;
        const QPointF side(-std::sin(a) * 1.1, std::cos(a) * 1.1);
        foot.moveTo(heel + side);
        foot.lineTo(tip + side * 0.6);
        foot.lineTo(tip - side * 0.6);
        foot.lineTo(heel - side);
        foot.closeSubpath();
        foot.addEllipse(tip, 1.35, 1.35);
    }
    p.setPen(QPen(kFrogLine, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0x5a, 0xae, 0x34));
    p.drawPath(foot.simplified());
}

void eye(QPainter& p, QPointF c, bool left) {
    PainterScope scope(p);
    p.setPen(QPen(kFrogLine, 0.9));
    p.setBrush(frogSkin(c + QPointF(-2.5, -2.5), 8));
    p.drawEllipse(c, 6.4, 6.2);
    p.setPen(QPen(QColor(0x3a, 0x4a, 0x30), 0.5));
    p.setBrush(Qt::white);
    p.drawEllipse(c + QPointF(0, 0.4), 4.6, 4.5);
    // The pupils look a little inwards, towards the child.
    const QPointF pupil = c + QPointF(left ? 0.9 : -0.9, 0.9);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1c, 0x1a, 0x20));
    p.drawEllipse(pupil, 2.7, 2.9);
    p.setBrush(Qt::white);
    p.drawEllipse(pupil + QPointF(-1.0, -1.1), 1.05, 1.05);
    p.drawEllipse(pupil + QPointF(0.9, 1.0), 0.45, 0.45);
}

void paintFrog(QPainter& p) {
    // The folded hind legs either side of the body, their feet in front.
    p.setPen(QPen(kFrogLine, 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const int side : {-1, 1}) {
        const QPointF thigh(20 + side * 11.2, 42.5);
        p.setBrush(frogSkin(thigh + QPointF(-3, -4), 11));
        p.drawEllipse(thigh, 7.6, 8.6);
        // Darker spots on the thighs.
        PainterScope spots(p);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2a, 0x7a, 0x24, 150));
        p.drawEllipse(thigh + QPointF(side * 1.5, -3.2), 1.6, 1.3);
        p.drawEllipse(thigh + QPointF(side * 3.2, 1.4), 1.2, 1.0);
    }
    webbedFoot(p, QPointF(9.5, 51.2), kPi * 0.93, 6.2);
    webbedFoot(p, QPointF(30.5, 51.2), kPi * 0.07, 6.2);

    // The body, a plump egg, and its pale belly.
    QPainterPath body(QPointF(20, 24));
    body.cubicTo(QPointF(29.5, 24), QPointF(32.5, 34), QPointF(31.5, 42));
    body.cubicTo(QPointF(30.8, 49.5), QPointF(26, 53.2), QPointF(20, 53.2));
    body.cubicTo(QPointF(14, 53.2), QPointF(9.2, 49.5), QPointF(8.5, 42));
    body.cubicTo(QPointF(7.5, 34), QPointF(10.5, 24), QPointF(20, 24));
    body.closeSubpath();
    p.setBrush(frogSkin(QPointF(15, 30), 24));
    p.drawPath(body);
    QRadialGradient belly(QPointF(18.5, 38), 12);
    belly.setColorAt(0.0, QColor(0xf6, 0xfb, 0xd2));
    belly.setColorAt(1.0, QColor(0xcf, 0xe9, 0x8e));
    p.setPen(Qt::NoPen);
    p.setBrush(belly);
    p.drawEllipse(QPointF(20, 42.5), 7.8, 9.6);

    // The front legs come down over the belly to webbed hands.
    p.setPen(QPen(kFrogLine, 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const int side : {-1, 1}) {
        QPainterPath arm(QPointF(20 + side * 8.8, 33));
        arm.cubicTo(QPointF(20 + side * 9.6, 41), QPointF(20 + side * 7.6, 47), QPointF(20 + side * 5.4, 50.5));
        arm.lineTo(QPointF(20 + side * 3.0, 49.8));
        arm.cubicTo(QPointF(20 + side * 4.6, 45), QPointF(20 + side * 5.4, 40), QPointF(20 + side * 4.6, 35));
        arm.closeSubpath();
        p.setBrush(frogSkin(QPointF(20 + side * 6, 36), 12));
        p.drawPath(arm);
    }
    webbedFoot(p, QPointF(15.5, 50.4), kPi * 0.6, 3.6);
    webbedFoot(p, QPointF(24.5, 50.4), kPi * 0.4, 3.6);

    // The head, wide and flat, with the eyes bulging on top.
    p.setPen(QPen(kFrogLine, 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(frogSkin(QPointF(14, 15), 22));
    p.drawEllipse(QPointF(20, 22.5), 15.2, 10);
    eye(p, QPointF(11, 12.6), true);
    eye(p, QPointF(29, 12.6), false);

    // The face: nostrils, rosy cheeks and a wide smile.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1f, 0x5e, 0x1a));
    p.drawEllipse(QPointF(18, 20.6), 0.6, 0.5);
    p.drawEllipse(QPointF(22, 20.6), 0.6, 0.5);
    p.setBrush(QColor(0xff, 0xa4, 0xb8));
    p.drawEllipse(QPointF(9.2, 25.2), 2.6, 1.6);
    p.drawEllipse(QPointF(30.8, 25.2), 2.6, 1.6);
    QPainterPath smile(QPointF(11.5, 24.2));
    smile.cubicTo(QPointF(15, 29.2), QPointF(25, 29.2), QPointF(28.5, 24.2));
    p.setPen(QPen(QColor(0x17, 0x48, 0x14), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(smile);

    // A soft shine on the head.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawEllipse(QPointF(14.5, 18.5), 2.6, 1.2);
}

constexpr qreal kDuckWidth = 50;
constexpr qreal kDuckHeight = 25;

void paintDuck(QPainter& p) {
    const QColor line(0xa8, 0x6c, 0x00);

    // Rings on the water around the duck.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 120), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(2, 19.5, 44, 5), 200 * 16, 140 * 16);
    p.setPen(QPen(QColor(255, 255, 255, 70), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(0.5, 20.5, 48, 4.2), 195 * 16, 150 * 16);

    // The body: a tail turned up at the back, a round breast in front and a
    // flat bottom resting on the water.
    QPainterPath body(QPointF(3.5, 7.5));
    body.cubicTo(QPointF(8, 11.5), QPointF(14, 12), QPointF(22, 12));
    body.cubicTo(QPointF(30, 12), QPointF(39.5, 10.5), QPointF(40.5, 16));
    body.cubicTo(QPointF(41, 20.5), QPointF(37, 22.5), QPointF(31, 22.5));
    body.lineTo(QPointF(13, 22.5));
    body.cubicTo(QPointF(6, 22.5), QPointF(3, 18.5), QPointF(3.2, 13));
    body.quadTo(QPointF(3.1, 10), QPointF(3.5, 7.5));
    body.closeSubpath();
    QRadialGradient yellow(QPointF(18, 13), 24, QPointF(16, 12));
    yellow.setColorAt(0.0, QColor(0xff, 0xf6, 0x9a));
    yellow.setColorAt(0.45, QColor(0xff, 0xdc, 0x2e));
    yellow.setColorAt(1.0, QColor(0xe8, 0xa6, 0x00));
    p.setPen(QPen(line, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(yellow);
    p.drawPath(body);

    // The folded wing.
    QPainterPath wing(QPointF(13, 14.5));
    wing.cubicTo(QPointF(18, 12.5), QPointF(27, 13), QPointF(29.5, 16.5));
    wing.cubicTo(QPointF(26, 20), QPointF(17, 20.5), QPointF(13, 14.5));
    wing.closeSubpath();
    QLinearGradient wingShade(0, 13, 0, 20);
    wingShade.setColorAt(0, QColor(0xff, 0xe4, 0x5a));
    wingShade.setColorAt(1, QColor(0xf0, 0xb0, 0x10));
    p.setPen(QPen(line, 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(wingShade);
    p.drawPath(wing);

    // The head, the beak and the eye.
    QRadialGradient head(QPointF(34, 5.5), 8.5);
    head.setColorAt(0.0, QColor(0xff, 0xf6, 0x9a));
    head.setColorAt(0.5, QColor(0xff, 0xdc, 0x2e));
    head.setColorAt(1.0, QColor(0xee, 0xb0, 0x08));
    p.setBrush(head);
    p.drawEllipse(QPointF(36, 8.2), 6.4, 6.2);

    QPainterPath beak(QPointF(41.2, 7.2));
    beak.cubicTo(QPointF(44.5, 6.4), QPointF(48.6, 7.6), QPointF(48.6, 9.6));
    beak.cubicTo(QPointF(48.4, 11.4), QPointF(44.5, 11.8), QPointF(41.4, 11.0));
    beak.closeSubpath();
    QLinearGradient orange(0, 6.5, 0, 11.8);
    orange.setColorAt(0, QColor(0xff, 0xa8, 0x3a));
    orange.setColorAt(1, QColor(0xe8, 0x62, 0x0c));
    p.setPen(QPen(QColor(0xa8, 0x40, 0x00), 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(orange);
    p.drawPath(beak);
    p.setPen(QPen(QColor(0xa8, 0x40, 0x00), 0.55, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(42.2, 9.4), QPointF(47.6, 9.5));

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x22, 0x1a, 0x10));
    p.drawEllipse(QPointF(38.4, 6.6), 1.35, 1.5);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(38.0, 6.1), 0.5, 0.5);
    p.setBrush(QColor(0xff, 0x8a, 0x6a, 110));
    p.drawEllipse(QPointF(37.8, 10.2), 1.5, 0.9);

    // A shine along the back and on the crown.
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QPointF(33.8, 4.4), 1.7, 0.9);
    p.setPen(QPen(QColor(255, 255, 255, 130), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath back(QPointF(9, 12.6));
    back.quadTo(QPointF(16, 14), QPointF(23, 13.6));
    p.drawPath(back);
}

}  // namespace

void frog(QPainter& p, QSizeF size) {
    PainterScope scope(p);
    smooth(p);
    fitDesign(p, size, kFrogWidth, kFrogHeight);
    paintFrog(p);
}

void toyDuck(QPainter& p, QSizeF size) {
    PainterScope scope(p);
    smooth(p);
    fitDesign(p, size, kDuckWidth, kDuckHeight);
    paintDuck(p);
}

}  // namespace art::painters
