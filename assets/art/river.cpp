// The river the ducks are counted on: seen from under the trees of the near
// bank, whose leaves hang across the top of the picture, with a far bank of
// trees in the haze and a wide stretch of calm water below, where the ducks
// float. The dark leaves at the top carry the window's yellow question; the
// sky below them keeps the red feedback readable; the water takes the whole
// lower part, so every place a duck may float is on it.

#include <QLinearGradient>
#include <QPen>
#include <QPolygonF>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "assets/art/numberart.h"
#include "assets/art/paintkit.h"

namespace art::painters {

namespace {

using namespace kit;

constexpr qreal kWidth = 640;
constexpr qreal kHeight = 512;
constexpr qreal kWaterTop = 216;  // where the far bank meets the water

// A leaf outline one unit long, base at the origin and tip at (1, 0); turned
// and stretched by hand, as polygons are far cheaper than curves by the
// hundred.
const QPolygonF& unitLeaf() {
    static const QPolygonF leaf = leafShape(1.0, 0.5, 0.42).toFillPolygon();
    return leaf;
}

QPolygonF leafAt(QPointF base, qreal angle, qreal length, qreal width) {
    const qreal c = std::cos(angle);
    const qreal s = std::sin(angle);
    const qreal across = width / 0.5;
    QPolygonF out(unitLeaf().size());
    for (int i = 0; i < out.size(); ++i) {
        const qreal x = unitLeaf()[i].x() * length;
        const qreal y = unitLeaf()[i].y() * across;
        out[i] = QPointF(base.x() + x * c - y * s, base.y() + x * s + y * c);
    }
    return out;
}

// The lower edge of the leaves hanging from above: high over the middle,
// where the question stands, and coming far down at the sides, where the
// trees of the near bank stand.
qreal canopyEdge(qreal x) {
    const qreal left = (x - 10) / 80;
    const qreal right = (x - 632) / 74;
    return 74 + 100 * std::exp(-left * left) + 96 * std::exp(-right * right) + 3.5 * std::sin(x / 17.0);
}

void paintSky(QPainter& p, const QRectF& whole) {
    QLinearGradient sky(0, 0, 0, kWaterTop);
    sky.setColorAt(0.0, QColor(0x8a, 0xc6, 0xf0));
    sky.setColorAt(0.5, QColor(0xc4, 0xe4, 0xfa));
    sky.setColorAt(1.0, QColor(0xec, 0xf7, 0xfb));
    const qreal top = std::min<qreal>(0, whole.top());
    p.fillRect(QRectF(whole.left(), top, whole.width(), kWaterTop - top), sky);

    // A few soft clouds low over the far trees.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    for (const QPointF at : {QPointF(230, 128), QPointF(252, 121), QPointF(274, 129), QPointF(420, 112),
                             QPointF(441, 106), QPointF(460, 114)})
        p.drawEllipse(at, 20, 8);

    // Far hills in the haze.
    // Beyond the picture's sides (a window wider than the river's design)
    // the hills roll on.
    QPainterPath hills(QPointF(std::min<qreal>(0, whole.left()), kWaterTop));
    for (qreal x = 0; x > whole.left(); x -= 200)
        hills.lineTo(x - 200, 164 + 10 * std::sin(x / 97.0));
    hills.lineTo(0, 170);
    hills.cubicTo(QPointF(120, 140), QPointF(200, 150), QPointF(300, 162));
    hills.cubicTo(QPointF(390, 146), QPointF(480, 132), QPointF(640, 158));
    for (qreal x = kWidth; x < whole.right(); x += 200)
        hills.lineTo(x + 200, 156 + 12 * std::sin(x / 83.0));
    hills.lineTo(std::max(kWidth, whole.right() + 200), kWaterTop);
    hills.closeSubpath();
    p.setBrush(QColor(0xa4, 0xc8, 0xc4));
    p.drawPath(hills);
}

// The trees along the far bank: rows of rounded crowns, hazier at the back.
// `dim` darkens them for their reflection in the water.
void paintFarTrees(QPainter& p, const QRectF& whole, qreal dim) {
    p.setPen(Qt::NoPen);
    const QColor haze(0xb4, 0xd0, 0xc0);
    // The picture's own row of trees, and on a wider window the far bank's
    // trees on either side of it, each stretch from numbers of its own.
    struct Stretch {
        qreal from, to;
        std::uint32_t seed;
    };
    const Stretch stretches[] = {{60, 590, 4242u}, {whole.left() - 20, 40, 4243u}, {610, whole.right() + 20, 4244u}};
    for (const Stretch& stretch : stretches) {
        Scatter rng(stretch.seed);
        for (int row = 0; row < 2; ++row) {
            const QColor dark = mix(QColor(0x2e, 0x6e, 0x2c), haze, row == 0 ? 0.45 : 0.15);
            const QColor light = mix(QColor(0x8c, 0xc4, 0x54), haze, row == 0 ? 0.45 : 0.15);
            for (qreal x = stretch.from + row * 9; x < stretch.to; x += rng.between(15, 24)) {
                const qreal r = rng.between(13, 21) - row * 2;
                const qreal top = kWaterTop - 8 - r - rng.between(12, 34) + row * 12;
                const bool poplar = rng.unit() < 0.22;
                const qreal rx = poplar ? r * 0.62 : r;
                const qreal ry = poplar ? r * 1.55 : r;
                const QPointF c(x, top + ry);
                // The trunk down to the bank, then the crown, lit from the upper left.
                p.setBrush(mix(QColor(0x5a, 0x48, 0x34), haze, 0.4 - row * 0.2).darker(static_cast<int>(100 + dim)));
                p.drawRect(QRectF(x - 1.2, c.y(), 2.4, kWaterTop - c.y()));
                QRadialGradient g(c + QPointF(-rx * 0.4, -ry * 0.45), std::max(rx, ry) * 1.4);
                g.setColorAt(0.0, light.darker(static_cast<int>(100 + dim)));
                g.setColorAt(1.0, dark.darker(static_cast<int>(100 + dim)));
                p.setBrush(g);
                p.drawEllipse(c, rx, ry);
            }
        }
    }
}

void paintFarBank(QPainter& p, const QRectF& whole) {
    const qreal left = std::min<qreal>(0, std::floor(whole.left() / 16) * 16);
    const qreal right = std::max(kWidth, whole.right() + 16);
    QPainterPath bank(QPointF(left, kWaterTop + 2));
    for (qreal x = left; x <= right; x += 16)
        bank.lineTo(x, kWaterTop - 5 + 2.2 * std::sin(x / 13.0) + 1.4 * std::sin(x / 5.3));
    bank.lineTo(right, kWaterTop + 3);
    bank.lineTo(kWidth, kWaterTop + 3);
    bank.cubicTo(QPointF(420, kWaterTop + 5), QPointF(220, kWaterTop + 1), QPointF(0, kWaterTop + 4));
    bank.lineTo(left, kWaterTop + 4);
    bank.closeSubpath();
    QLinearGradient grass(0, kWaterTop - 6, 0, kWaterTop + 5);
    grass.setColorAt(0, QColor(0x7c, 0xb8, 0x48));
    grass.setColorAt(1, QColor(0x3c, 0x74, 0x2a));
    p.setPen(Qt::NoPen);
    p.setBrush(grass);
    p.drawPath(bank);
}

void paintWater(QPainter& p, const QRectF& whole) {
    const qreal bottom = std::max(kHeight, whole.bottom());
    const QRectF water(whole.left(), kWaterTop, whole.width(), bottom - kWaterTop);
    QLinearGradient deep(0, kWaterTop, 0, kHeight);
    deep.setColorAt(0.0, QColor(0x9a, 0xcc, 0xdc));
    deep.setColorAt(0.22, QColor(0x62, 0xa8, 0xc6));
    deep.setColorAt(1.0, QColor(0x23, 0x66, 0x94));
    p.fillRect(water, deep);

    // The far trees mirrored in the calm water, squashed and faint.
    {
        PainterScope mirror(p);
        p.setClipRect(water);
        p.setOpacity(0.42);
        p.translate(0, kWaterTop);
        p.scale(1, -0.75);
        p.translate(0, -kWaterTop);
        paintFarTrees(p, whole, 30);
    }

    // Ripples: short bright streaks with a shadow under each, closer
    // together and shorter towards the far bank.
    // Below the picture's own foot (a window taller than the river's
    // design) the near water goes on, as thickly rippled as the nearest of
    // the picture's own.
    Scatter rng(913u);
    const int own = static_cast<int>(std::lround(170 * whole.width() / kWidth));
    const int count = own + static_cast<int>(whole.width() * (bottom - kHeight) / 60);
    for (int i = 0; i < count; ++i) {
        const qreal depth = i < own ? std::pow(rng.unit(), 1.35) : 1.0;
        const qreal y = i < own ? kWaterTop + 6 + depth * (kHeight - kWaterTop - 6) : rng.between(kHeight - 6, bottom);
        const qreal length = (5 + 36 * depth) * rng.between(0.55, 1.25);
        const qreal x = rng.between(whole.left() - 20, whole.right());
        const qreal w = 0.7 + 1.3 * depth;
        p.setPen(QPen(QColor(0x16, 0x4a, 0x70, 60), w, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x + length * 0.1, y + w), QPointF(x + length * 0.9, y + w));
        p.setPen(QPen(QColor(255, 255, 255, static_cast<int>(70 + 60 * rng.unit())), w * 0.8, Qt::SolidLine,
                      Qt::RoundCap));
        p.drawLine(QPointF(x, y), QPointF(x + length, y));
    }
}

// A bank of the near side running from the far bank down the edge of the
// picture, with reeds along its water line. `side` is -1 on the left and 1 on
// the right. On a window wider than the river's design the bank goes on
// beyond the picture's edge, `beyond` design pixels.
void paintSideBank(QPainter& p, int side, qreal beyond) {
    PainterScope scope(p);
    if (side > 0) {
        p.translate(kWidth, 0);
        p.scale(-1, 1);
    }
    QPainterPath bank(QPointF(0, kWaterTop - 20));
    bank.lineTo(92, kWaterTop - 3);
    bank.cubicTo(QPointF(84, 232), QPointF(62, 262), QPointF(42, 290));
    bank.cubicTo(QPointF(26, 312), QPointF(10, 326), QPointF(0, 336));
    if (beyond > 0) {
        // The water line swings on out towards the viewer.
        bank.cubicTo(QPointF(-beyond * 0.3, 352), QPointF(-beyond * 0.6, 372), QPointF(-beyond - 2, 380));
        bank.lineTo(-beyond - 2, kWaterTop - 24);
    }
    bank.closeSubpath();
    QLinearGradient grass(0, kWaterTop - 20, 60, 330);
    grass.setColorAt(0, QColor(0x6c, 0xac, 0x40));
    grass.setColorAt(1, QColor(0x34, 0x6c, 0x26));
    p.setPen(QPen(QColor(0x2a, 0x50, 0x22), 1.2));
    p.setBrush(grass);
    p.drawPath(bank);

    // Tufts of grass all over the bank, darker in its shade.
    Scatter tufts(side < 0 ? 71u : 73u);
    const int count = static_cast<int>(60 * (1 + beyond / 80));
    for (int i = 0; i < count; ++i) {
        const QPointF foot(i < 60 ? tufts.between(2, 80) : tufts.between(-beyond, 2),
                           tufts.between(kWaterTop - 12, i < 60 ? 330 : 376));
        if (!bank.contains(foot + QPointF(0, -1)))
            continue;
        const QColor blade = mix(QColor(0x2c, 0x5e, 0x22), QColor(0x8c, 0xc4, 0x58), tufts.unit());
        p.setPen(QPen(blade, 0.9, Qt::SolidLine, Qt::RoundCap));
        for (const qreal lean : {-2.2, 0.0, 2.0})
            p.drawLine(foot, foot + QPointF(lean, -tufts.between(3.5, 6.5)));
    }

    // Reeds with brown heads along the water line.
    Scatter rng(side < 0 ? 61u : 67u);
    for (int i = 0; i < 14; ++i) {
        const qreal t = rng.between(0.05, 0.95);
        const QPointF foot = bank.pointAtPercent(0.25 + 0.55 * t) + QPointF(-3, -2);
        const qreal h = rng.between(14, 30);
        const QPointF tip = foot + QPointF(rng.between(-4, 4), -h);
        p.setPen(QPen(QColor(0x3c, 0x7a, 0x2c), 1.1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(foot, tip);
        if (i % 3 == 0) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x7a, 0x4e, 0x26));
            p.drawRoundedRect(QRectF(tip.x() - 1.6, tip.y() + 2, 3.2, 8), 1.5, 1.5);
        }
    }
}

// The trunks of the two trees of the near bank, which hold up the leaves.
void paintTrunk(QPainter& p, qreal x, qreal lean) {
    QPainterPath trunk(QPointF(x - 11, 236));
    trunk.cubicTo(QPointF(x - 8, 190), QPointF(x - 6 + lean, 140), QPointF(x - 4 + lean * 2, 60));
    trunk.lineTo(QPointF(x + 5 + lean * 2, 60));
    trunk.cubicTo(QPointF(x + 6 + lean, 140), QPointF(x + 8, 190), QPointF(x + 12, 238));
    trunk.closeSubpath();
    QLinearGradient bark(x - 10, 0, x + 10, 0);
    bark.setColorAt(0, QColor(0x8a, 0x66, 0x44));
    bark.setColorAt(0.45, QColor(0x6a, 0x4a, 0x2e));
    bark.setColorAt(1, QColor(0x3a, 0x26, 0x18));
    p.setPen(QPen(QColor(0x2e, 0x1e, 0x12), 1.0));
    p.setBrush(bark);
    p.drawPath(trunk);
    p.setPen(QPen(QColor(0x3e, 0x2a, 0x1a, 150), 0.8, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 5; ++i) {
        const qreal y = 90 + i * 30;
        p.drawLine(QPointF(x - 3 + lean * (1 - y / 240.0), y), QPointF(x + lean * (1 - y / 240.0), y + 14));
    }
}

// The leaves hanging over the top of the picture: a dark mass, so nothing
// of the sky shows through behind the question, covered with leaves lit a
// little more towards their fringe.
// Over a window larger than the picture it reaches to the window's edges.
void paintCanopy(QPainter& p, const QRectF& whole) {
    const qreal top = std::min<qreal>(0, whole.top()) - 12;
    const qreal left = std::min<qreal>(0, whole.left()) - 12, right = std::max(kWidth, whole.right()) + 12;
    QPolygonF mass;
    mass << QPointF(left, top) << QPointF(right, top);
    for (qreal x = right; x >= left; x -= 4)
        mass << QPointF(x, canopyEdge(x) - 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x17, 0x40, 0x1a));
    p.drawPolygon(mass);

    Scatter rng(2718u);
    const QColor shade(0x12, 0x38, 0x16);
    const QColor lit(0x5e, 0x9c, 0x3a);
    const qreal more = (right - left) * (100 - top) / ((kWidth + 24) * 112);
    for (int i = 0; i < static_cast<int>(900 * more); ++i) {
        const qreal x = rng.between(left, right);
        const qreal edge = canopyEdge(x);
        const qreal y = rng.between(top, edge + 2);
        const qreal fringe = std::clamp(1.0 - (edge - y) / 45.0, 0.0, 1.0);
        // Leaves hang down from their stalks, more steeply at the fringe.
        const qreal angle = kPi / 2 + rng.between(-1.3, 1.3) * (1.0 - 0.5 * fringe);
        const qreal length = rng.between(9, 15);
        p.setBrush(mix(shade, lit, 0.15 + 0.55 * fringe + rng.between(-0.12, 0.12)));
        p.drawPolygon(leafAt(QPointF(x, y - length * 0.4), angle, length, length * 0.5));
    }
}

void paintLilyPad(QPainter& p, QPointF c, qreal r, qreal notch) {
    PainterScope scope(p);
    p.translate(c);
    p.scale(1, 0.32);
    QPainterPath pad;
    pad.moveTo(0, 0);
    pad.arcTo(QRectF(-r, -r, 2 * r, 2 * r), notch + 18, 324);
    pad.closeSubpath();
    p.setPen(QPen(QColor(0x2a, 0x5e, 0x22), 1.6));
    p.setBrush(QColor(0x52, 0x9a, 0x3a));
    p.drawPath(pad);
}

}  // namespace

void riverScene(QPainter& p, QSizeF size, QRectF whole) {
    PainterScope scope(p);
    smooth(p);
    whole = fitScene(p, size, kWidth, kHeight, whole);
    paintSky(p, whole);
    paintFarTrees(p, whole, 0);
    paintWater(p, whole);
    paintFarBank(p, whole);
    paintSideBank(p, -1, std::max<qreal>(0, -whole.left()));
    paintSideBank(p, 1, std::max<qreal>(0, whole.right() - kWidth));
    paintLilyPad(p, QPointF(20, 392), 15, 20);
    paintLilyPad(p, QPointF(620, 410), 14, 140);
    paintLilyPad(p, QPointF(600, 470), 10, 60);
    paintTrunk(p, 26, 4);
    paintTrunk(p, 616, -5);
    paintCanopy(p, whole);
}

}  // namespace art::painters
