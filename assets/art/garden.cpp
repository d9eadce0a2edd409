// The garden of the word problems: the radish (also a mouse pointer when a
// child drags one) and the white rabbit who eats it, facing either way.

#include <QLinearGradient>
#include <QPen>
#include <QRadialGradient>
#include <array>
#include <cmath>

#include "assets/art/paintkit.h"
#include "assets/art/painters.h"

namespace art::painters {

namespace {

using namespace kit;

constexpr qreal kRadishWidth = 40;
constexpr qreal kRadishHeight = 46;

// One leaf of the radish's top, growing from `base` in direction `angle`
// (degrees, 0 = straight up), with a reddish stalk below the blade.
void radishLeaf(QPainter& p, QPointF base, qreal angle, qreal length, qreal width, qreal line) {
    PainterScope scope(p);
    p.translate(base);
    p.rotate(angle - 90);
    const qreal stalk = length * 0.3;
    p.setPen(QPen(QColor(0x9a, 0x3a, 0x4a), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, 0), QPointF(stalk + 1, 0));
    p.translate(stalk, 0);
    const qreal blade = length - stalk;
    const QPainterPath leaf = leafShape(blade, width, 0.55);
    QLinearGradient g(0, -width / 2, 0, width / 2);
    g.setColorAt(0, QColor(0x8a, 0xd8, 0x4a));
    g.setColorAt(1, QColor(0x2f, 0x8a, 0x2a));
    p.setPen(QPen(QColor(0x1f, 0x5e, 0x1a), line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(leaf);
    p.setPen(QPen(QColor(0x2a, 0x78, 0x22), 0.7, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(-1, 0), QPointF(blade * 0.85, 0));
    for (int i = 1; i <= 2; ++i) {
        const qreal x = blade * 0.28 * i;
        p.drawLine(QPointF(x, 0), QPointF(x + width * 0.3, -width * 0.3));
        p.drawLine(QPointF(x, 0), QPointF(x + width * 0.3, width * 0.3));
    }
}

void radishAt(QPainter& p, const QRectF& box, qreal outlineScale) {
    PainterScope scope(p);
    placeInto(p, box, kRadishWidth, kRadishHeight);
    const qreal line = 0.8 * outlineScale;

    radishLeaf(p, QPointF(19.5, 20.5), -38, 19, 9.5, line);
    radishLeaf(p, QPointF(20.5, 20.5), 36, 19, 9.5, line);
    radishLeaf(p, QPointF(20, 20.5), -4, 19.6, 10.5, line);

    // The root: a plump round bulb drawing out into a thin tail.
    QPainterPath root(QPointF(20, 17.8));
    root.cubicTo(QPointF(28.5, 17.3), QPointF(34.2, 23.5), QPointF(33.4, 30.5));
    root.cubicTo(QPointF(32.8, 36.5), QPointF(27.5, 40.4), QPointF(22.6, 41.6));
    root.quadTo(QPointF(21.2, 44), QPointF(20.4, 45.8));
    root.quadTo(QPointF(19.5, 43.8), QPointF(18.0, 41.6));
    root.cubicTo(QPointF(12.5, 40.4), QPointF(6.6, 36.5), QPointF(6.4, 30.5));
    root.cubicTo(QPointF(6.0, 23.5), QPointF(11.5, 18.3), QPointF(20, 17.8));
    root.closeSubpath();

    QRadialGradient g(QPointF(15.5, 25.5), 19, QPointF(14, 24));
    g.setColorAt(0.0, QColor(0xff, 0x8c, 0xc0));
    g.setColorAt(0.3, QColor(0xe8, 0x2f, 0x7e));
    g.setColorAt(0.75, QColor(0xc0, 0x15, 0x5c));
    g.setColorAt(1.0, QColor(0x86, 0x0b, 0x3e));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(root);

    // Radishes pale to white at the tip.
    {
        PainterScope tip(p);
        p.setClipPath(root);
        QLinearGradient pale(0, 36.5, 0, 44);
        pale.setColorAt(0, QColor(255, 240, 246, 0));
        pale.setColorAt(1, QColor(255, 240, 246, 245));
        p.setBrush(pale);
        p.drawRect(QRectF(0, 34, kRadishWidth, 12));
    }

    p.setPen(QPen(QColor(0x6e, 0x08, 0x34), line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(root);

    // Fine root hairs.
    p.setPen(QPen(QColor(0x8e, 0x3a, 0x5e, 170), 0.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8.2, 35.5), QPointF(5.2, 37.2));
    p.drawLine(QPointF(31.8, 35.0), QPointF(34.8, 36.4));
    p.drawLine(QPointF(26.5, 39.8), QPointF(28.5, 42.0));

    // Shine.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 190));
    p.save();
    p.translate(12.5, 26);
    p.rotate(28);
    p.drawEllipse(QRectF(-1.8, -4.0, 3.6, 8.0));
    p.restore();
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QPointF(16.5, 21.6), 1.2, 1.0);
}

// The rabbit in its 80 x 71 design, facing right. White fur shows on a white
// window through a soft grey outline and grey shading on the turned-away
// parts.
const QColor kFurLine(0x9c, 0x9e, 0xab);
const QColor kFurShade(0xdc, 0xde, 0xe8);
const QColor kInnerEar(0xff, 0xb3, 0xc6);

QBrush fur(QPointF light, qreal radius) {
    QRadialGradient g(light, radius);
    g.setColorAt(0.0, QColor(255, 255, 255));
    g.setColorAt(0.6, QColor(0xf7, 0xf7, 0xfb));
    g.setColorAt(1.0, kFurShade);
    return g;
}

void ear(QPainter& p, QPointF base, qreal angle, qreal length, qreal width, bool far) {
    PainterScope scope(p);
    p.translate(base);
    p.rotate(angle);
    QPainterPath outer(QPointF(-width / 2, 0));
    outer.cubicTo(QPointF(-width * 0.75, -length * 0.55), QPointF(-width * 0.45, -length), QPointF(0, -length));
    outer.cubicTo(QPointF(width * 0.45, -length), QPointF(width * 0.75, -length * 0.55), QPointF(width / 2, 0));
    outer.closeSubpath();
    p.setPen(QPen(kFurLine, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(far ? QBrush(kFurShade) : fur(QPointF(-width * 0.2, -length * 0.6), length * 0.8));
    p.drawPath(outer);

    QPainterPath inner(QPointF(-width * 0.2, -length * 0.1));
    inner.cubicTo(QPointF(-width * 0.38, -length * 0.55), QPointF(-width * 0.22, -length * 0.88),
                  QPointF(0, -length * 0.88));
    inner.cubicTo(QPointF(width * 0.22, -length * 0.88), QPointF(width * 0.38, -length * 0.55),
                  QPointF(width * 0.2, -length * 0.1));
    inner.closeSubpath();
    QLinearGradient pink(0, -length, 0, 0);
    pink.setColorAt(0, far ? kInnerEar.darker(112) : kInnerEar);
    pink.setColorAt(1, far ? QColor(0xf2, 0xc4, 0xd2) : QColor(0xff, 0xd6, 0xe2));
    p.setPen(Qt::NoPen);
    p.setBrush(pink);
    p.drawPath(inner);
}

void rabbit(QPainter& p) {
    const QPen outline(kFurLine, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // The far ear first, a shade darker, then the fluffy tail.
    ear(p, QPointF(51.5, 20.5), -22, 19.5, 9.5, true);

    p.setPen(outline);
    p.setBrush(fur(QPointF(9, 51), 9));
    p.drawEllipse(QPointF(11.5, 55), 6.6, 6.2);

    // The body, sitting: round at the back, rising to the chest.
    QPainterPath body(QPointF(46, 36));
    body.cubicTo(QPointF(32, 30), QPointF(13, 36), QPointF(12.5, 53));
    body.cubicTo(QPointF(12, 63), QPointF(19, 69.5), QPointF(31, 69.5));
    body.lineTo(QPointF(50, 69.5));
    body.cubicTo(QPointF(58, 69.5), QPointF(61, 61), QPointF(59.5, 52));
    body.cubicTo(QPointF(58.5, 45), QPointF(54, 39), QPointF(46, 36));
    body.closeSubpath();
    p.setBrush(fur(QPointF(34, 44), 32));
    p.drawPath(body);

    // The haunch, marked by a soft shaded curve.
    p.setPen(QPen(kFurShade.darker(108), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(17, 45, 30, 27), 25 * 16, 145 * 16);

    // The hind foot, an oval along the ground under the haunch.
    p.setPen(outline);
    p.setBrush(fur(QPointF(34, 64), 14));
    p.drawEllipse(QRectF(25, 63.2, 25, 7.2));

    // The front paws, the far one a shade darker.
    p.setBrush(QColor(0xee, 0xef, 0xf4));
    p.drawEllipse(QRectF(49.5, 63.2, 8.5, 6.6));
    p.setBrush(fur(QPointF(55, 64), 6));
    p.drawEllipse(QRectF(53.5, 63.6, 9, 6.6));

    // The head, big and round as little animals' heads are, with the muzzle
    // pointing right.
    QPainterPath head(QPointF(40, 32));
    head.cubicTo(QPointF(39.5, 21), QPointF(48.5, 15.5), QPointF(57, 15.5));
    head.cubicTo(QPointF(66.5, 15.5), QPointF(73.5, 22.5), QPointF(74, 30.5));
    head.cubicTo(QPointF(74.5, 37), QPointF(70.5, 43.5), QPointF(63.5, 45));
    head.cubicTo(QPointF(56.5, 46.5), QPointF(48, 46), QPointF(43.8, 42));
    head.cubicTo(QPointF(41.3, 39.5), QPointF(40.1, 35.8), QPointF(40, 32));
    head.closeSubpath();
    p.setPen(outline);
    p.setBrush(fur(QPointF(54, 25), 24));
    p.drawPath(head);

    // The near ear, standing up and leaning back a little.
    ear(p, QPointF(57, 19), -6, 19, 10.5, false);

    // The face: a big shining eye, a pink nose, a small mouth, a blush and
    // whiskers.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0x9e, 0xb5, 120));
    p.drawEllipse(QPointF(63, 37), 4.2, 2.6);

    p.setBrush(QColor(0x2a, 0x1e, 0x2e));
    p.drawEllipse(QPointF(62, 28.5), 3.1, 3.7);
    p.setBrush(QColor(0x6a, 0x4a, 0x5a));
    p.drawEllipse(QPointF(62.4, 29.6), 2.0, 2.2);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(60.9, 27.1), 1.3, 1.3);
    p.drawEllipse(QPointF(63.4, 30.5), 0.55, 0.55);

    QPainterPath nose(QPointF(71.4, 31.4));
    nose.quadTo(QPointF(73.9, 31.2), QPointF(73.7, 32.8));
    nose.quadTo(QPointF(73.1, 34.2), QPointF(72.1, 34.1));
    nose.quadTo(QPointF(70.9, 33.3), QPointF(71.4, 31.4));
    p.setBrush(QColor(0xf2, 0x7a, 0x9a));
    p.drawPath(nose);

    p.setPen(QPen(QColor(0x8a, 0x6a, 0x78), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath mouth(QPointF(72.2, 34.1));
    mouth.quadTo(QPointF(72.4, 36.6), QPointF(70.2, 36.9));
    mouth.moveTo(QPointF(72.2, 34.6));
    mouth.quadTo(QPointF(72.8, 36.6), QPointF(74.2, 36.3));
    p.drawPath(mouth);

    p.setPen(QPen(QColor(0xa8, 0xaa, 0xb6), 0.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(70.2, 35.0), QPointF(78.8, 33.2));
    p.drawLine(QPointF(70.2, 35.8), QPointF(78.8, 37.4));
}

void paintRabbit(QPainter& p, QSizeF size, bool facingLeft) {
    PainterScope scope(p);
    smooth(p);
    fitDesign(p, size, 80, 71);
    if (facingLeft) {
        // The left-facing rabbit is the same drawing seen in a mirror.
        p.translate(80, 0);
        p.scale(-1, 1);
    }
    rabbit(p);
}

}  // namespace

void radish(QPainter& p, QSizeF size) {
    PainterScope scope(p);
    smooth(p);
    fitDesign(p, size, kRadishWidth, kRadishHeight);
    radishAt(p, QRectF(0, 0, kRadishWidth, kRadishHeight), 1.0);
}

void radishIcon(QPainter& p, QSizeF size) {
    PainterScope scope(p);
    smooth(p);
    fitDesign(p, size, 32, 32);
    radishAt(p, QRectF(0, 0, 32, 32), 1.5);
}

void rabbitRight(QPainter& p, QSizeF size) { paintRabbit(p, size, false); }
void rabbitLeft(QPainter& p, QSizeF size) { paintRabbit(p, size, true); }

}  // namespace art::painters
