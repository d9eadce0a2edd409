// The forest floor of `comp5`: a carpet of fallen pine needles, and the two
// mushrooms that grow on it, a dark brown one and a white one. The carpet
// is darkest along its top, under the yellow question, and along its bottom,
// under the red feedback, so both read on it; the mushrooms stand in the
// lighter middle.

#include <QImage>
#include <QLinearGradient>
#include <QPen>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <vector>

#include "assets/art/comparingpainters.h"
#include "assets/art/paintkit.h"

namespace art::painters {

namespace {

using namespace kit;

constexpr qreal kFloorWidth = 638;
constexpr qreal kFloorHeight = 432;

// The ground under the needles, mottled: a coarse grid of greens stretched
// smoothly over the whole picture, and over as many more cells of it as a
// larger window needs.
void ground(QPainter& p, const QRectF& whole) {
    constexpr int kCellsX = 40, kCellsY = 27;
    constexpr qreal kCellW = kFloorWidth / kCellsX, kCellH = kFloorHeight / kCellsY;
    const int left = std::min(0, static_cast<int>(std::floor(whole.left() / kCellW)));
    const int top = std::min(0, static_cast<int>(std::floor(whole.top() / kCellH)));
    const int right = std::max(kCellsX, static_cast<int>(std::ceil(whole.right() / kCellW)));
    const int bottom = std::max(kCellsY, static_cast<int>(std::ceil(whole.bottom() / kCellH)));
    QImage mottle(right - left, bottom - top, QImage::Format_RGB32);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const qreal n = hashUnit(x, y, 41);
            mottle.setPixel(x - left, y - top, qRgb(int(0x14 + 0x16 * n), int(0x34 + 0x2c * n), int(0x12 + 0x0e * n)));
        }
    PainterScope scope(p);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(left * kCellW, top * kCellH, (right - left) * kCellW, (bottom - top) * kCellH), mottle);
}

// The needles lie in layers, the deepest in shade and the uppermost catching
// the light. Pine needles fall in pairs joined at a small brown sheath; most
// pairs here have drifted a little apart. Needles of one colour are drawn in
// one batch of hairlines, as many side by side as make a design pixel at the
// picture's scale: hairlines are the one kind of stroke that thousands of
// cost little; wide pens would cost several times more.
void needles(QPainter& p, const QRectF& whole) {
    struct Layer {
        int pairs;
        QColor dark, light;
    };
    const std::array<Layer, 3> layers{{
        {520, QColor(0x1c, 0x48, 0x1a), QColor(0x2c, 0x60, 0x24)},
        {430, QColor(0x34, 0x74, 0x28), QColor(0x4c, 0x90, 0x32)},
        {260, QColor(0x5e, 0xa2, 0x3a), QColor(0x8c, 0xc4, 0x4c)},
    }};
    constexpr int kShades = 4;
    const qreal devicePerDesign = std::sqrt(std::abs(p.transform().determinant()));
    const int strands = std::max(1, static_cast<int>(std::lround(devicePerDesign)));
    const qreal strandGap = 1.0 / devicePerDesign;
    // A window larger than the picture gets more of the carpet: the picture
    // is one tile, and each tile around it scatters needles of its own.
    const std::vector<Tile> tiles = tilesOver(whole, kFloorWidth, kFloorHeight, 30);
    std::vector<Scatter> scatters;
    for (const Tile& tile : tiles)
        scatters.emplace_back(tile.seed(7));
    std::vector<QLineF> dry, sheaths;
    auto lay = [&](std::vector<QLineF>& into, QPointF from, QPointF to, int width) {
        const QLineF line(from, to);
        const QPointF normal = QPointF(-line.dy(), line.dx()) / std::max<qreal>(line.length(), 1e-6);
        for (int k = 0; k < width; ++k)
            into.push_back(line.translated(normal * strandGap * (k - (width - 1) / 2.0)));
    };
    for (const Layer& layer : layers) {
        std::array<std::vector<QLineF>, kShades> shades;
        for (std::size_t t = 0; t < tiles.size(); ++t) {
            for (int i = 0; i < layer.pairs; ++i) {
                Scatter& rng = scatters[t];
                const QPointF base = tiles[t].at + QPointF(rng.between(-20, kFloorWidth + 20),
                                                           rng.between(-20, kFloorHeight + 20));
                const qreal angle = rng.between(0, 2 * kPi);
                const qreal spread = rng.between(0.04, 0.3);
                const qreal length = rng.between(15, 30);
                std::vector<QLineF>& batch =
                    rng.unit() < 0.04 ? dry : shades[static_cast<std::size_t>(rng.unit() * kShades)];
                for (const qreal a : {angle - spread / 2, angle + spread / 2})
                    lay(batch, base, base + QPointF(std::cos(a), std::sin(a)) * length * rng.between(0.85, 1.0),
                        strands);
                lay(sheaths, base, base - QPointF(std::cos(angle), std::sin(angle)) * 2.4, strands + 1);
            }
        }
        for (int shade = 0; shade < kShades; ++shade) {
            const qreal t = (shade + 0.5) / kShades;
            p.setPen(QPen(QColor::fromRgbF(float(layer.dark.redF() + (layer.light.redF() - layer.dark.redF()) * t),
                                           float(layer.dark.greenF() + (layer.light.greenF() - layer.dark.greenF()) * t),
                                           float(layer.dark.blueF() + (layer.light.blueF() - layer.dark.blueF()) * t)),
                          0));
            const auto& batch = shades[static_cast<std::size_t>(shade)];
            p.drawLines(batch.data(), static_cast<int>(batch.size()));
        }
    }
    p.setPen(QPen(QColor(0x8a, 0x6c, 0x30), 0));
    p.drawLines(dry.data(), static_cast<int>(dry.size()));
    p.setPen(QPen(QColor(0x5a, 0x3c, 0x1c), 0));
    p.drawLines(sheaths.data(), static_cast<int>(sheaths.size()));
}

// Shade over the top and the bottom of the carpet, where the words stand;
// the light is brightest a little above the middle.
void shade(QPainter& p, const QRectF& whole) {
    QLinearGradient g(0, 0, 0, kFloorHeight);
    g.setColorAt(0.0, QColor(0, 0, 0, 165));
    g.setColorAt(0.04, QColor(0, 0, 0, 150));
    g.setColorAt(0.26, QColor(0, 0, 0, 0));
    g.setColorAt(0.66, QColor(0, 0, 0, 0));
    g.setColorAt(0.86, QColor(0, 0, 0, 150));
    g.setColorAt(1.0, QColor(0, 0, 0, 170));
    p.fillRect(whole, g);
}

// A soft shadow on the ground under a mushroom.
void groundShadow(QPainter& p, QPointF centre, qreal rx, qreal ry) {
    QRadialGradient g(QPointF(0, 0), 1);
    g.setColorAt(0, QColor(0, 0, 0, 120));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    PainterScope scope(p);
    p.translate(centre);
    p.scale(rx, ry);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), 1, 1);
}

// A stem from `top` (its width `topWidth`) down to the ground at `bottom`,
// widening a little at its foot, shaded from the light on the left.
void stem(QPainter& p, qreal centreX, qreal top, qreal bottom, qreal topWidth, qreal footWidth, QColor lit,
          QColor shaded, QColor outline) {
    const qreal t = topWidth / 2, f = footWidth / 2;
    QPainterPath path(QPointF(centreX - t, top));
    path.cubicTo(QPointF(centreX - t - 0.5, top + (bottom - top) * 0.5), QPointF(centreX - f, bottom - 3),
                 QPointF(centreX - f, bottom - 1.2));
    path.quadTo(QPointF(centreX, bottom + 0.6), QPointF(centreX + f, bottom - 1.2));
    path.cubicTo(QPointF(centreX + f, bottom - 3), QPointF(centreX + t + 0.5, top + (bottom - top) * 0.5),
                 QPointF(centreX + t, top));
    path.closeSubpath();
    QLinearGradient g(centreX - f, 0, centreX + f, 0);
    g.setColorAt(0.0, lit.darker(108));
    g.setColorAt(0.3, lit);
    g.setColorAt(1.0, shaded);
    p.setPen(QPen(outline, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(path);
}

// A domed cap from `left` to `right` at its rim, its top at `top`, the rim
// curling in at `rim`.
QPainterPath cap(qreal left, qreal right, qreal top, qreal rim) {
    const qreal mid = (left + right) / 2, half = (right - left) / 2;
    QPainterPath path(QPointF(left, rim));
    path.cubicTo(QPointF(left - 0.5, rim - (rim - top) * 0.75), QPointF(mid - half * 0.62, top), QPointF(mid, top));
    path.cubicTo(QPointF(mid + half * 0.62, top), QPointF(right + 0.5, rim - (rim - top) * 0.75), QPointF(right, rim));
    path.cubicTo(QPointF(right - half * 0.2, rim + 2.6), QPointF(left + half * 0.2, rim + 2.6), QPointF(left, rim));
    path.closeSubpath();
    return path;
}

void paintBlackMushroom(QPainter& p) {
    groundShadow(p, QPointF(25, 45.5), 17, 2.6);
    stem(p, 25, 25, 47, 12.5, 15.5, QColor(0xf6, 0xee, 0xdc), QColor(0xb8, 0xa6, 0x84), QColor(0x6c, 0x5a, 0x3e));

    // The gills show as a pale band under the rim.
    p.setPen(QPen(QColor(0x6c, 0x56, 0x3a), 0.6));
    p.setBrush(QColor(0xd6, 0xc2, 0x9c));
    p.drawEllipse(QRectF(6, 22.5, 38, 7.5));
    p.setPen(QPen(QColor(0xa0, 0x86, 0x5e), 0.45));
    for (int i = -6; i <= 6; ++i)
        p.drawLine(QPointF(25 + i * 1.2, 27.4), QPointF(25 + i * 2.9, 23.6 + std::abs(i) * 0.3));

    const QPainterPath dome = cap(2, 48, 2.5, 24.5);
    QRadialGradient g(QPointF(17, 9), 30, QPointF(15, 7));
    g.setColorAt(0.0, QColor(0x8e, 0x62, 0x40));
    g.setColorAt(0.35, QColor(0x5a, 0x38, 0x22));
    g.setColorAt(0.8, QColor(0x36, 0x20, 0x14));
    g.setColorAt(1.0, QColor(0x20, 0x12, 0x0a));
    p.setPen(QPen(QColor(0x16, 0x0c, 0x06), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(dome);

    // Fine pale flecks on the cap, and the light catching its rim and crown.
    {
        PainterScope scope(p);
        p.setClipPath(dome);
        Scatter rng(5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xc8, 0xa4, 0x7a, 150));
        for (int i = 0; i < 14; ++i) {
            const QPointF at(rng.between(7, 43), rng.between(6, 21));
            p.drawEllipse(at, rng.between(0.6, 1.2), rng.between(0.4, 0.8));
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0xd0, 0xa0, 0x70, 130), 1.4, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(4, 4, 42, 38), 100 * 16, 70 * 16);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 245, 230, 170));
    p.save();
    p.translate(15, 9.5);
    p.rotate(-28);
    p.drawEllipse(QRectF(-4.2, -1.5, 8.4, 3.0));
    p.restore();
}

void paintWhiteMushroom(QPainter& p) {
    groundShadow(p, QPointF(20, 33.8), 13, 2.1);
    stem(p, 20, 19, 35, 9.5, 12, QColor(0xff, 0xff, 0xfa), QColor(0xc6, 0xc2, 0xb4), QColor(0x7c, 0x78, 0x6a));

    p.setPen(QPen(QColor(0x8a, 0x70, 0x64), 0.5));
    p.setBrush(QColor(0xe6, 0xc8, 0xba));
    p.drawEllipse(QRectF(5.5, 17.2, 29, 5.2));

    const QPainterPath dome = cap(2, 38, 2.5, 19);
    QRadialGradient g(QPointF(14, 8), 24, QPointF(13, 7));
    g.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
    g.setColorAt(0.45, QColor(0xf4, 0xf2, 0xec));
    g.setColorAt(0.85, QColor(0xd4, 0xd0, 0xc6));
    g.setColorAt(1.0, QColor(0xb0, 0xaa, 0x9e));
    p.setPen(QPen(QColor(0x74, 0x70, 0x64), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(dome);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    p.save();
    p.translate(12.5, 8);
    p.rotate(-30);
    p.drawEllipse(QRectF(-3.4, -1.3, 6.8, 2.6));
    p.restore();
}

}  // namespace

void pineNeedles(QPainter& p, QSizeF size, QRectF whole) {
    PainterScope scope(p);
    smooth(p);
    whole = fitScene(p, size, kFloorWidth, kFloorHeight, whole);
    ground(p, whole);
    needles(p, whole);
    shade(p, whole);
}

void blackMushroom(QPainter& p, QSizeF size) {
    PainterScope scope(p);
    smooth(p);
    fitDesign(p, size, 50, 48);
    paintBlackMushroom(p);
}

void whiteMushroom(QPainter& p, QSizeF size) {
    PainterScope scope(p);
    smooth(p);
    fitDesign(p, size, 40, 36);
    paintWhiteMushroom(p);
}

}  // namespace art::painters
