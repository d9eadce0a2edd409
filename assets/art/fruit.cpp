// The fruit of the counting exercises: the apple (also the piece the basket
// pictures are filled with), the banana, the oranges and the strawberries.
// They share one look: flat, bright bodies lit from the upper left, a soft
// glossy highlight and a thin outline a shade darker than the fruit.

#include <QLinearGradient>
#include <QPen>
#include <QRadialGradient>
#include <array>
#include <cmath>

#include "assets/art/paintkit.h"
#include "assets/art/painters.h"

namespace art {

namespace kit {

namespace {

// The apple's body in its 28 x 39 design, symmetric about x = 14: two round
// shoulders either side of the dip the stem grows from, and a small dimple
// underneath.
QPainterPath appleBody() {
    QPainterPath path(QPointF(14, 12.6));
    path.cubicTo(QPointF(16.8, 9.6), QPointF(24.6, 8.6), QPointF(26.9, 15.2));
    path.cubicTo(QPointF(28.9, 21.4), QPointF(27.4, 30.2), QPointF(23.4, 35.6));
    path.cubicTo(QPointF(21.2, 38.7), QPointF(18.2, 39.0), QPointF(16.1, 38.1));
    path.quadTo(QPointF(14, 37.3), QPointF(11.9, 38.1));
    path.cubicTo(QPointF(9.8, 39.0), QPointF(6.8, 38.7), QPointF(4.6, 35.6));
    path.cubicTo(QPointF(0.6, 30.2), QPointF(-0.9, 21.4), QPointF(1.1, 15.2));
    path.cubicTo(QPointF(3.4, 8.6), QPointF(11.2, 9.6), QPointF(14, 12.6));
    path.closeSubpath();
    return path;
}

}  // namespace

void apple(QPainter& p, const QRectF& box, qreal outlineScale) {
    PainterScope scope(p);
    placeInto(p, box, kAppleWidth, kAppleHeight);
    const qreal line = 0.8 * outlineScale;

    // The stem, behind the body so it seems to grow out of the dip.
    QPainterPath stem(QPointF(14, 13.5));
    stem.cubicTo(QPointF(14, 9), QPointF(14.6, 5), QPointF(16.4, 1.6));
    p.setPen(QPen(QColor(0x5a, 0x35, 0x1c), 2.3 * std::max<qreal>(1.0, outlineScale * 0.8), Qt::SolidLine,
                  Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stem);
    p.setPen(QPen(QColor(0x8d, 0x5a, 0x33), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stem.translated(-0.4, 0));

    // The leaf, springing from the stem towards the upper right.
    {
        PainterScope leafScope(p);
        p.translate(15.6, 6.4);
        p.rotate(-28);
        const QPainterPath leaf = leafShape(11.5, 6.2, 0.45);
        QLinearGradient g(0, -3, 0, 3);
        g.setColorAt(0, QColor(0x9b, 0xe0, 0x4a));
        g.setColorAt(1, QColor(0x3f, 0x9a, 0x2a));
        p.setPen(QPen(QColor(0x2b, 0x6b, 0x1e), line));
        p.setBrush(g);
        p.drawPath(leaf);
        p.setPen(QPen(QColor(0x2f, 0x7d, 0x22, 200), 0.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0.8, 0), QPointF(10, 0));
    }

    const QPainterPath body = appleBody();
    QRadialGradient shade(QPointF(9.5, 19), 24, QPointF(8.5, 17.5));
    shade.setColorAt(0.0, QColor(0xff, 0x8a, 0x78));
    shade.setColorAt(0.28, QColor(0xf4, 0x3b, 0x36));
    shade.setColorAt(0.7, QColor(0xd4, 0x17, 0x25));
    shade.setColorAt(1.0, QColor(0x9c, 0x0c, 0x1a));
    p.setPen(QPen(QColor(0x7e, 0x0a, 0x14), line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(shade);
    p.drawPath(body);

    // The hollow the stem sits in is a little darker.
    QRadialGradient dip(QPointF(14, 12.8), 5);
    dip.setColorAt(0, QColor(0x7a, 0x08, 0x10, 150));
    dip.setColorAt(1, QColor(0x7a, 0x08, 0x10, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(dip);
    p.drawEllipse(QPointF(14, 12.8), 5, 5);

    // A glossy highlight on the lit shoulder, and a faint rim light below.
    p.setBrush(QColor(255, 255, 255, 185));
    p.save();
    p.translate(7.2, 19.5);
    p.rotate(24);
    p.drawEllipse(QRectF(-1.7, -4.2, 3.4, 8.4));
    p.restore();
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QPointF(9.8, 14.6), 1.1, 1.1);
    p.setPen(QPen(QColor(255, 190, 180, 90), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(4.5, 14, 19, 22), -20 * 16, -60 * 16);
}

}  // namespace kit

namespace painters {

namespace {

using namespace kit;

// One orange of radius `r` centred on `c`; `seed` scatters the pores of its
// peel.
void orange(QPainter& p, QPointF c, qreal r, std::uint32_t seed) {
    PainterScope scope(p);
    QRadialGradient g(c + QPointF(-r * 0.35, -r * 0.4), r * 1.35, c + QPointF(-r * 0.42, -r * 0.46));
    g.setColorAt(0.0, QColor(0xff, 0xd2, 0x7a));
    g.setColorAt(0.3, QColor(0xff, 0xa4, 0x1f));
    g.setColorAt(0.75, QColor(0xf5, 0x82, 0x08));
    g.setColorAt(1.0, QColor(0xc9, 0x5c, 0x00));
    p.setPen(QPen(QColor(0xa8, 0x4a, 0x00), 0.9));
    p.setBrush(g);
    p.drawEllipse(c, r, r);

    // The peel's pores: tiny darker dots, lighter on the lit side, spread
    // evenly by a fixed-seed generator so the picture never changes.
    Scatter rng(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 70; ++i) {
        const qreal a = rng.between(0, 2 * kPi);
        const qreal d = std::sqrt(rng.unit()) * r * 0.9;
        const QPointF at = c + QPointF(std::cos(a) * d, std::sin(a) * d);
        const bool lit = (at.x() - c.x()) + (at.y() - c.y()) < -r * 0.3;
        p.setBrush(lit ? QColor(255, 240, 190, 120) : QColor(0xb5, 0x52, 0x00, 70));
        p.drawEllipse(at, 0.55, 0.55);
    }

    // Glossy highlight.
    p.setBrush(QColor(255, 255, 255, 140));
    p.save();
    p.translate(c + QPointF(-r * 0.42, -r * 0.42));
    p.rotate(-40);
    p.drawEllipse(QRectF(-r * 0.26, -r * 0.13, r * 0.52, r * 0.26));
    p.restore();
}

// The little green star where an orange hung from its twig.
void orangeCalyx(QPainter& p, QPointF at, qreal r) {
    PainterScope scope(p);
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const qreal a = -kPi / 2 + i * kPi / 5;
        const qreal d = (i % 2 == 0) ? r : r * 0.45;
        const QPointF pt = at + QPointF(std::cos(a) * d, std::sin(a) * d * 0.7);
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    p.setPen(QPen(QColor(0x2e, 0x6b, 0x1a), 0.6));
    p.setBrush(QColor(0x5d, 0xa8, 0x2c));
    p.drawPath(star);
}

void greenLeaf(QPainter& p, QPointF base, qreal angle, qreal length, qreal width) {
    PainterScope scope(p);
    p.translate(base);
    p.rotate(angle);
    QLinearGradient g(0, -width / 2, 0, width / 2);
    g.setColorAt(0, QColor(0x9c, 0xdb, 0x4c));
    g.setColorAt(1, QColor(0x3a, 0x93, 0x2a));
    p.setPen(QPen(QColor(0x2b, 0x6b, 0x1e), 0.8));
    p.setBrush(g);
    p.drawPath(leafShape(length, width, 0.45));
    p.setPen(QPen(QColor(0x2f, 0x7d, 0x22, 210), 0.7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(length * 0.05, 0), QPointF(length * 0.88, 0));
}

// A strawberry in a 26 x 32 frame whose origin is the middle of its top.
void strawberry(QPainter& p, QPointF top, qreal scale, qreal angle, std::uint32_t seed) {
    PainterScope scope(p);
    p.translate(top);
    p.rotate(angle);
    p.scale(scale, scale);

    QPainterPath body(QPointF(0, 2));
    body.cubicTo(QPointF(6, -0.5), QPointF(13.2, 1.5), QPointF(12.6, 8.5));
    body.cubicTo(QPointF(12.0, 16.5), QPointF(5.5, 26.5), QPointF(0, 28.5));
    body.cubicTo(QPointF(-5.5, 26.5), QPointF(-12.0, 16.5), QPointF(-12.6, 8.5));
    body.cubicTo(QPointF(-13.2, 1.5), QPointF(-6, -0.5), QPointF(0, 2));
    body.closeSubpath();

    QRadialGradient g(QPointF(-4, 8), 24, QPointF(-5, 6));
    g.setColorAt(0.0, QColor(0xff, 0x84, 0x7c));
    g.setColorAt(0.3, QColor(0xf5, 0x2d, 0x3a));
    g.setColorAt(0.75, QColor(0xd0, 0x12, 0x2a));
    g.setColorAt(1.0, QColor(0x94, 0x08, 0x1c));
    p.setPen(QPen(QColor(0x85, 0x08, 0x18), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(body);

    // Seeds sit in rows that follow the berry's taper; each is a small
    // golden drop with a dark pit above it.
    {
        PainterScope seeds(p);
        p.setClipPath(body);
        Scatter rng(seed);
        p.setPen(Qt::NoPen);
        for (int row = 0; row < 6; ++row) {
            const qreal y = 6.5 + row * 3.9;
            const qreal halfWidth = (row < 2 ? 11.0 : 11.0 - (row - 1) * 2.0) - 1.5;
            const int count = std::max(1, static_cast<int>(halfWidth / 2.4));
            for (int i = -count; i <= count; ++i) {
                const qreal x = i * 2.6 + ((row % 2) ? 1.3 : 0.0) + rng.between(-0.5, 0.5);
                if (std::abs(x) > halfWidth)
                    continue;
                const QPointF at(x, y + rng.between(-0.5, 0.5));
                p.setBrush(QColor(0x8a, 0x06, 0x16, 120));
                p.drawEllipse(at + QPointF(0, -0.3), 0.85, 1.05);
                p.setBrush(QColor(0xff, 0xe0, 0x6a));
                p.drawEllipse(at + QPointF(0, 0.25), 0.5, 0.75);
            }
        }
    }

    // Shine.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 130));
    p.save();
    p.translate(-6.5, 8.5);
    p.rotate(20);
    p.drawEllipse(QRectF(-1.4, -3.6, 2.8, 7.2));
    p.restore();

    // The leafy cap: sepals fanning out over the shoulders, and a short stalk.
    QPainterPath cap;
    cap.setFillRule(Qt::WindingFill);
    const QPointF base(0, 2.2);
    const std::array<qreal, 7> angles{195, 160, 125, 90, 55, 20, -15};
    for (qreal a : angles) {
        const qreal rad = a * kPi / 180;
        const QPointF dir(std::cos(rad), std::sin(rad) * 0.55);
        const QPointF tip = base + dir * 9.0;
        const QPointF side(-std::sin(rad) * 1.7, std::cos(rad) * 1.7);
        cap.moveTo(base + side);
        cap.quadTo(base + dir * 5 + side * 1.2, tip);
        cap.quadTo(base + dir * 5 - side * 1.2, base - side);
        cap.closeSubpath();
    }
    p.setPen(QPen(QColor(0x23, 0x6a, 0x1c), 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient capShade(0, -1, 0, 6);
    capShade.setColorAt(0, QColor(0x8f, 0xd6, 0x48));
    capShade.setColorAt(1, QColor(0x3b, 0x93, 0x28));
    p.setBrush(capShade);
    p.drawPath(cap);
    p.setPen(QPen(QColor(0x3e, 0x85, 0x24), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, 2), QPointF(0.8, -3));
}

}  // namespace

void apple(QPainter& p, QSizeF size) {
    PainterScope scope(p);
    smooth(p);
    fitDesign(p, size, 28, 39);
    kit::apple(p, QRectF(0, 0, 28, 39));
}

void appleIcon(QPainter& p, QSizeF size) {
    PainterScope scope(p);
    smooth(p);
    fitDesign(p, size, 32, 32);
    kit::apple(p, QRectF(1, 0.5, 30, 31), 1.5);
}

void threeApples(QPainter& p, QSizeF size) {
    PainterScope scope(p);
    smooth(p);
    fitDesign(p, size, 86, 54);
    // The middle apple sits a little further back, so the three overlap
    // slightly like fruit set down on a table.
    const qreal w = 31;
    const qreal h = w * kAppleHeight / kAppleWidth;
    kit::apple(p, QRectF(27.5, 0.5, w, h));
    kit::apple(p, QRectF(0.5, 54 - h - 0.5, w, h));
    kit::apple(p, QRectF(86 - w - 0.5, 54 - h - 0.5, w, h));
}

void banana(QPainter& p, QSizeF size) {
    PainterScope scope(p);
    smooth(p);
    fitDesign(p, size, 100, 44);

    // The banana lies on its back like a smile: an outer curve along the
    // bottom and an inner one along the top, meeting at the dark blossom end
    // on the left and the green stalk on the right.
    QPainterPath body(QPointF(4.5, 13.5));
    body.cubicTo(QPointF(12, 44), QPointF(64, 52), QPointF(90.5, 15.5));
    body.lineTo(QPointF(93, 10.5));
    body.cubicTo(QPointF(66, 22), QPointF(30, 21), QPointF(7.5, 11.5));
    body.quadTo(QPointF(5.5, 11.2), QPointF(4.5, 13.5));
    body.closeSubpath();

    QLinearGradient g(QPointF(50, 17), QPointF(52, 41));
    g.setColorAt(0.0, QColor(0xff, 0xf3, 0x8a));
    g.setColorAt(0.35, QColor(0xff, 0xde, 0x3b));
    g.setColorAt(0.8, QColor(0xf5, 0xbb, 0x0c));
    g.setColorAt(1.0, QColor(0xd8, 0x93, 0x00));
    p.setPen(QPen(QColor(0xa8, 0x70, 0x00), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(body);

    // A hint of green towards the stalk end, where the fruit ripens last.
    {
        PainterScope tint(p);
        p.setClipPath(body);
        QLinearGradient green(QPointF(72, 0), QPointF(94, 0));
        green.setColorAt(0, QColor(0x9c, 0xc8, 0x2a, 0));
        green.setColorAt(1, QColor(0x9c, 0xc8, 0x2a, 170));
        p.setPen(Qt::NoPen);
        p.setBrush(green);
        p.drawRect(QRectF(60, 0, 40, 44));
    }

    // The ridge along the banana's side.
    QPainterPath ridge(QPointF(9, 16));
    ridge.cubicTo(QPointF(22, 38), QPointF(64, 43), QPointF(90, 14));
    p.setPen(QPen(QColor(0xc8, 0x8d, 0x00, 150), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(ridge);

    // A long soft shine along the top.
    QPainterPath shine(QPointF(16, 17.5));
    shine.cubicTo(QPointF(30, 25), QPointF(54, 26), QPointF(74, 19.5));
    p.setPen(QPen(QColor(255, 255, 230, 170), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(shine);

    // A few freckles of ripeness.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8a, 0x5a, 0x10, 110));
    for (const QPointF at : {QPointF(30, 34), QPointF(46, 38), QPointF(60, 35.5), QPointF(38, 30.5)})
        p.drawEllipse(at, 0.9, 0.6);

    // The blossom tip on the left.
    p.setPen(QPen(QColor(0x3d, 0x2a, 0x14), 0.6));
    p.setBrush(QColor(0x5b, 0x3f, 0x1e));
    p.drawEllipse(QPointF(5.2, 13), 2.4, 2.2);

    // The stalk on the right, squared off where it was cut from the bunch.
    QPainterPath stalk(QPointF(89.5, 15.5));
    stalk.lineTo(QPointF(93.5, 9.5));
    stalk.quadTo(QPointF(95.5, 5.5), QPointF(97.5, 2.5));
    stalk.lineTo(QPointF(99.5, 4.0));
    stalk.quadTo(QPointF(98, 9), QPointF(94.5, 15.5));
    stalk.closeSubpath();
    p.setPen(QPen(QColor(0x4f, 0x5a, 0x12), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0x8b, 0xa8, 0x2c));
    p.drawPath(stalk);
    p.setBrush(QColor(0x5d, 0x4a, 0x1a));
    p.drawEllipse(QPointF(98.5, 3.2), 1.3, 1.0);
}

void oranges(QPainter& p, QSizeF size) {
    PainterScope scope(p);
    smooth(p);
    fitDesign(p, size, 60, 55);
    orange(p, QPointF(21, 25), 19.5, 11);
    greenLeaf(p, QPointF(23, 7.8), -12, 15, 7.2);
    orangeCalyx(p, QPointF(21.5, 8), 3.2);
    orange(p, QPointF(37.5, 33), 21.2, 23);
    orangeCalyx(p, QPointF(34, 17), 3.6);
}

void strawberries(QPainter& p, QSizeF size) {
    PainterScope scope(p);
    smooth(p);
    fitDesign(p, size, 90, 69);
    // Two berries behind, two in front, leaning outwards like a small heap.
    strawberry(p, QPointF(30, 6), 1.12, -12, 3);
    strawberry(p, QPointF(60, 5), 1.12, 12, 5);
    strawberry(p, QPointF(19, 33), 1.08, -26, 7);
    strawberry(p, QPointF(71, 33), 1.08, 24, 9);
}

}  // namespace painters

}  // namespace art
