// The flowers of the word problems and the grey paper they are counted on:
// a yellow lily, a yellow sunflower and a violet, each a stamp that stands
// beside its neighbours in a row, so every flower keeps inside its own
// picture with a little room to spare. They share the look of the fruit:
// bright bodies lit from the upper left and an outline a shade darker.

#include <QLinearGradient>
#include <QPen>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <vector>

#include "assets/art/classroom.h"
#include "assets/art/paintkit.h"

namespace art::painters {

namespace {

using namespace kit;

const QColor kStemGreen(0x3d, 0x8f, 0x2c);
const QColor kLeafLine(0x27, 0x62, 0x1b);

// A green leaf from `base` along `angle` (degrees, 0 = to the right).
void leaf(QPainter& p, QPointF base, qreal angle, qreal length, qreal width, qreal belly = 0.42) {
    PainterScope scope(p);
    p.translate(base);
    p.rotate(angle);
    QLinearGradient g(0, -width / 2, 0, width / 2);
    g.setColorAt(0, QColor(0x9c, 0xdb, 0x4c));
    g.setColorAt(1, QColor(0x33, 0x8a, 0x26));
    p.setPen(QPen(kLeafLine, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(leafShape(length, width, belly));
    p.setPen(QPen(QColor(0x2f, 0x7d, 0x22, 200), 0.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(length * 0.06, 0), QPointF(length * 0.86, 0));
}

void stem(QPainter& p, QPointF from, QPointF bend, QPointF to, qreal width) {
    QPainterPath path(from);
    path.quadTo(bend, to);
    p.setPen(QPen(kLeafLine, width + 1.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(QPen(kStemGreen, width, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    p.setPen(QPen(QColor(0x8c, 0xcf, 0x5a, 180), width * 0.3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path.translated(-width * 0.2, 0));
}

// ---------------------------------------------------------------------------
// The grey paper: a pale, slightly warm grey, mottled a little, with a fine
// grain and the short fibres that paper is made of. The grain is computed for
// each device pixel, so it stays fine at every scale.

struct NoiseAxis {
    int cell;
    float t;
};

std::vector<NoiseAxis> noiseAxis(int count, float designPerPixel, float cellSize, float offset) {
    std::vector<NoiseAxis> out(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float f = ((static_cast<float>(i) + 0.5f) * designPerPixel + offset) / cellSize;
        const float cell = std::floor(f);
        const float t = f - cell;
        out[static_cast<std::size_t>(i)] = {static_cast<int>(cell), t * t * (3 - 2 * t)};
    }
    return out;
}

// Value noise on a lattice: one random value per lattice point, smoothly
// blended in between.
class Lattice {
public:
    Lattice(int width, int height, std::uint32_t seed, float amplitude) : width_(width + 2) {
        values_.resize(static_cast<std::size_t>(width_ * (height + 2)));
        for (int y = 0; y < height + 2; ++y)
            for (int x = 0; x < width_; ++x)
                values_[static_cast<std::size_t>(y * width_ + x)] = (hashUnit(x, y, seed) - 0.5f) * 2 * amplitude;
    }
    float at(const NoiseAxis& col, const NoiseAxis& row) const {
        const float* cell = values_.data() + row.cell * width_ + col.cell;
        const float upper = cell[0] + (cell[1] - cell[0]) * col.t;
        const float lower = cell[width_] + (cell[width_ + 1] - cell[width_]) * col.t;
        return upper + (lower - upper) * row.t;
    }

private:
    int width_;
    std::vector<float> values_;
};

void paintPaper(QPainter& p, QSizeF size) {
    const QRectF deviceRect = p.deviceTransform().mapRect(QRectF(QPointF(0, 0), size));
    const int w = std::max(1, static_cast<int>(std::lround(deviceRect.width())));
    const int h = std::max(1, static_cast<int>(std::lround(deviceRect.height())));

    // The clouding and mottling are soft, so they are worked out on a grid a
    // quarter of the output's resolution and stretched smoothly over it.
    constexpr int kCoarse = 4;
    const int cw = (w + kCoarse - 1) / kCoarse + 1, ch = (h + kCoarse - 1) / kCoarse + 1;
    const float perCellX = static_cast<float>(size.width() / w) * kCoarse;
    const float perCellY = static_cast<float>(size.height() / h) * kCoarse;
    constexpr float kCloud = 70.0f, kMottle = 11.0f;
    const auto cloudCols = noiseAxis(cw, perCellX, kCloud, 0.0f);
    const auto cloudRows = noiseAxis(ch, perCellY, kCloud, 0.0f);
    const auto mottleCols = noiseAxis(cw, perCellX, kMottle, 3.7f);
    const auto mottleRows = noiseAxis(ch, perCellY, kMottle, 5.1f);
    const Lattice cloud(cloudCols.back().cell + 1, cloudRows.back().cell + 1, 41u, 0.030f);
    const Lattice mottle(mottleCols.back().cell + 1, mottleRows.back().cell + 1, 43u, 0.018f);

    // A hint of shade towards the edges, as of a sheet lying on a desk.
    const auto edgeShade = [](int count) {
        std::vector<float> out(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            const float d = std::abs((static_cast<float>(i) + 0.5f) / static_cast<float>(count) * 2.0f - 1.0f);
            out[static_cast<std::size_t>(i)] = d * d * d * d * 0.045f;
        }
        return out;
    };
    const std::vector<float> edgeX = edgeShade(cw), edgeY = edgeShade(ch);

    QImage soft(cw, ch, QImage::Format_RGB32);
    for (int y = 0; y < ch; ++y) {
        auto* line = reinterpret_cast<QRgb*>(soft.scanLine(y));
        const auto row = static_cast<std::size_t>(y);
        for (int x = 0; x < cw; ++x) {
            const auto col = static_cast<std::size_t>(x);
            const float shade = 1.0f - edgeY[row] - edgeX[col] + cloud.at(cloudCols[col], cloudRows[row]) +
                                mottle.at(mottleCols[col], mottleRows[row]);
            line[x] = qRgb(std::min(255, static_cast<int>(218.0f * shade)),
                           std::min(255, static_cast<int>(217.5f * shade)),
                           std::min(255, static_cast<int>(213.0f * shade)));
        }
    }
    p.drawImage(QRectF(0, 0, size.width() * cw * kCoarse / w, size.height() * ch * kCoarse / h), soft);

    // The grain: one speck a device pixel, a little lighter or darker, from
    // a tile too fine for its repeats to show.
    constexpr int kTile = 128;
    QImage grain(kTile, kTile, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < kTile; ++y) {
        auto* line = reinterpret_cast<QRgb*>(grain.scanLine(y));
        for (int x = 0; x < kTile; ++x) {
            const float v = hashUnit(x, y, 47u) - 0.5f;
            const int alpha = static_cast<int>(std::abs(v) * 26.0f);
            line[x] = v > 0 ? qRgba(alpha, alpha, alpha, alpha) : qRgba(0, 0, 0, alpha);
        }
    }
    {
        PainterScope device(p);
        const QTransform deviceOwn = p.worldTransform().inverted() * p.deviceTransform();
        p.setWorldTransform(deviceOwn.inverted());
        p.drawTiledPixmap(QRect(deviceRect.topLeft().toPoint(), QSize(w, h)), QPixmap::fromImage(grain));
    }

    // Fibres: short fine strands, some lighter and some darker than the
    // paper, lying every which way.
    Scatter rng(53u);
    const int fibres = static_cast<int>(size.width() * size.height() / 420);
    for (int i = 0; i < fibres; ++i) {
        const QPointF from(rng.between(0, size.width()), rng.between(0, size.height()));
        const qreal angle = rng.between(0, 2 * kPi);
        const qreal length = rng.between(3, 11);
        const qreal bend = rng.between(-2, 2);
        const QPointF dir(std::cos(angle), std::sin(angle));
        const QPointF normal(-dir.y(), dir.x());
        QPainterPath fibre(from);
        fibre.quadTo(from + dir * (length / 2) + normal * bend, from + dir * length);
        const bool light = rng.unit() < 0.55;
        const int alpha = static_cast<int>(rng.between(light ? 60 : 22, light ? 110 : 45));
        p.setPen(QPen(light ? QColor(255, 255, 252, alpha) : QColor(110, 108, 100, alpha), rng.between(0.4, 0.8),
                      Qt::SolidLine, Qt::RoundCap));
        p.drawPath(fibre);
    }
}

// ---------------------------------------------------------------------------
// The yellow lily, 60 x 63: six pointed petals opening to the front, three
// behind and three in front, an orange throat and six stamens, on a stem
// between two long leaves.

void lilyPetal(QPainter& p, QPointF centre, qreal angle, qreal length, qreal width, bool front) {
    PainterScope scope(p);
    p.translate(centre);
    p.rotate(angle);
    const QPainterPath petal = leafShape(length, width, 0.46);
    QLinearGradient g(0, 0, length, 0);
    g.setColorAt(0.0, QColor(0xf7, 0x8f, 0x12));
    g.setColorAt(0.3, front ? QColor(0xff, 0xc8, 0x25) : QColor(0xf5, 0xb5, 0x1c));
    g.setColorAt(0.7, front ? QColor(0xff, 0xe4, 0x45) : QColor(0xf6, 0xd0, 0x36));
    g.setColorAt(1.0, front ? QColor(0xff, 0xf2, 0x8e) : QColor(0xf8, 0xe0, 0x6a));
    p.setPen(QPen(QColor(0xc0, 0x7c, 0x05), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(petal);
    // The crease along the middle, and a few freckles near the throat.
    p.setPen(QPen(QColor(0xe6, 0x8a, 0x10, 170), 0.7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2, 0), QPointF(length * 0.8, 0));
    p.setPen(QPen(QColor(255, 255, 230, 150), 0.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(length * 0.45, -width * 0.16), QPointF(length * 0.85, -width * 0.07));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xb4, 0x4a, 0x08, 190));
    for (const QPointF& dot : {QPointF(length * 0.28, -width * 0.14), QPointF(length * 0.36, width * 0.12),
                               QPointF(length * 0.2, width * 0.05)})
        p.drawEllipse(dot, 0.55, 0.55);
}

void lily(QPainter& p) {
    const QPointF centre(30, 24);
    stem(p, QPointF(30, 62), QPointF(31.5, 46), centre + QPointF(0, 6), 2.2);
    leaf(p, QPointF(29.5, 61), -122, 27, 7.5, 0.4);
    leaf(p, QPointF(30.5, 60), -62, 24, 7, 0.4);

    for (qreal angle : {-90.0, 30.0, 150.0})
        lilyPetal(p, centre, angle, 21, 10.5, false);
    for (qreal angle : {-30.0, 90.0, 210.0})
        lilyPetal(p, centre, angle, 20, 9.5, true);

    // The throat glows orange and green deep inside.
    QRadialGradient throat(centre, 6);
    throat.setColorAt(0.0, QColor(0x9a, 0xb8, 0x2a));
    throat.setColorAt(0.45, QColor(0xf0, 0x8a, 0x10, 220));
    throat.setColorAt(1.0, QColor(0xf0, 0x8a, 0x10, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(throat);
    p.drawEllipse(centre, 6, 6);

    // Six stamens curving out between the petals, and the pistil.
    for (int i = 0; i < 6; ++i) {
        const qreal a = (-60 + 60 * i + 8) * kPi / 180;
        const QPointF tip = centre + QPointF(std::cos(a), std::sin(a)) * 11.5;
        const QPointF mid = centre + QPointF(std::cos(a + 0.18), std::sin(a + 0.18)) * 6;
        QPainterPath filament(centre);
        filament.quadTo(mid, tip);
        p.setPen(QPen(QColor(0xd8, 0xe0, 0x7a), 0.7, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(filament);
        PainterScope anther(p);
        p.translate(tip);
        p.rotate(a * 180 / kPi + 90);
        p.setPen(QPen(QColor(0x5a, 0x22, 0x06), 0.4));
        p.setBrush(QColor(0xa8, 0x44, 0x10));
        p.drawEllipse(QRectF(-1.5, -0.75, 3, 1.5));
    }
    p.setPen(QPen(QColor(0xc8, 0xd8, 0x70), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, centre + QPointF(3, -9));
    p.setPen(QPen(QColor(0x6a, 0x8a, 0x20), 0.5));
    p.setBrush(QColor(0xb8, 0xd4, 0x50));
    p.drawEllipse(centre + QPointF(3.1, -9.4), 1.2, 1.2);
}

// ---------------------------------------------------------------------------
// The sunflower, 50 x 60: two rings of yellow petals round a brown disc of
// seeds, on a stem with two broad leaves.

void sunflowerHead(QPainter& p, QPointF centre) {
    constexpr int kPetals = 16;
    const auto ring = [&](qreal offset, qreal length, qreal width, QColor inner, QColor outer, QColor line) {
        for (int i = 0; i < kPetals; ++i) {
            PainterScope scope(p);
            p.translate(centre);
            p.rotate(offset + 360.0 * i / kPetals);
            p.translate(5.5, 0);
            QLinearGradient g(0, 0, length, 0);
            g.setColorAt(0, inner);
            g.setColorAt(1, outer);
            p.setPen(QPen(line, 0.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(g);
            p.drawPath(leafShape(length, width, 0.5));
        }
    };
    ring(360.0 / kPetals / 2, 10.5, 4.8, QColor(0xe8, 0x9a, 0x0a), QColor(0xf5, 0xc0, 0x20), QColor(0xb0, 0x6a, 0x00));
    ring(0, 10.5, 5.2, QColor(0xf8, 0xb8, 0x14), QColor(0xff, 0xe8, 0x4a), QColor(0xc0, 0x80, 0x00));

    QRadialGradient disc(centre + QPointF(-2, -2), 9);
    disc.setColorAt(0.0, QColor(0x9a, 0x62, 0x24));
    disc.setColorAt(0.6, QColor(0x6e, 0x3e, 0x14));
    disc.setColorAt(1.0, QColor(0x42, 0x22, 0x08));
    p.setPen(QPen(QColor(0x3a, 0x1c, 0x06), 0.7));
    p.setBrush(disc);
    p.drawEllipse(centre, 7.2, 7.2);
    // Seeds in the sunflower's own spiral, each turned by the golden angle.
    p.setPen(Qt::NoPen);
    const qreal golden = kPi * (3 - std::sqrt(5.0));
    for (int i = 1; i < 60; ++i) {
        const qreal r = 0.85 * std::sqrt(static_cast<qreal>(i));
        const QPointF at = centre + QPointF(std::cos(i * golden), std::sin(i * golden)) * r;
        p.setBrush(i % 3 == 0 ? QColor(0xc8, 0x90, 0x3a, 200) : QColor(0x2e, 0x16, 0x04, 170));
        p.drawEllipse(at, 0.5, 0.5);
    }
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawEllipse(centre + QPointF(-2.6, -2.8), 2.2, 1.6);
}

// ---------------------------------------------------------------------------
// The violet, 50 x 51 on a clear ground: two upper petals, two at the sides
// and a broad lower one with dark veins, round a golden eye; heart-shaped
// leaves below.

QPainterPath heartLeafShape(qreal size) {
    QPainterPath path(QPointF(0, size * 0.5));
    path.cubicTo(QPointF(-size * 0.55, size * 0.15), QPointF(-size * 0.6, -size * 0.45), QPointF(-size * 0.22, -size * 0.5));
    path.quadTo(QPointF(-size * 0.05, -size * 0.5), QPointF(0, -size * 0.3));
    path.quadTo(QPointF(size * 0.05, -size * 0.5), QPointF(size * 0.22, -size * 0.5));
    path.cubicTo(QPointF(size * 0.6, -size * 0.45), QPointF(size * 0.55, size * 0.15), QPointF(0, size * 0.5));
    path.closeSubpath();
    return path;
}

void heartLeaf(QPainter& p, QPointF at, qreal angle, qreal size) {
    PainterScope scope(p);
    p.translate(at);
    p.rotate(angle);
    QLinearGradient g(0, -size / 2, 0, size / 2);
    g.setColorAt(0, QColor(0x8e, 0xd2, 0x4a));
    g.setColorAt(1, QColor(0x2e, 0x80, 0x28));
    p.setPen(QPen(kLeafLine, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(heartLeafShape(size));
    p.setPen(QPen(QColor(0x2f, 0x7d, 0x22, 200), 0.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, -size * 0.28), QPointF(0, size * 0.42));
}

void violetPetal(QPainter& p, QPointF centre, QPointF offset, qreal angle, qreal rx, qreal ry) {
    PainterScope scope(p);
    p.translate(centre + offset);
    p.rotate(angle);
    QRadialGradient g(QPointF(0, -ry * 0.2), std::max(rx, ry) * 1.1);
    g.setColorAt(0.0, QColor(0xd4, 0xaa, 0xf6));
    g.setColorAt(0.45, QColor(0x9a, 0x5a, 0xe0));
    g.setColorAt(1.0, QColor(0x5c, 0x26, 0xa6));
    p.setPen(QPen(QColor(0x46, 0x16, 0x84), 0.8));
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), rx, ry);
}

void violetFlower(QPainter& p) {
    stem(p, QPointF(25, 51), QPointF(24, 38), QPointF(25, 24), 1.8);
    // The leaves' tips point up and out, their notches towards the stem.
    heartLeaf(p, QPointF(15, 42), 140, 13);
    heartLeaf(p, QPointF(35, 43), 220, 12);

    const QPointF c(25, 19);
    // Upper petals stand behind the others.
    violetPetal(p, c, QPointF(-5.2, -7.5), -22, 6.4, 9.2);
    violetPetal(p, c, QPointF(5.2, -7.5), 22, 6.4, 9.2);
    violetPetal(p, c, QPointF(-8.5, 1.5), 70, 5.6, 8.2);
    violetPetal(p, c, QPointF(8.5, 1.5), -70, 5.6, 8.2);
    // The lower petal, broad and in front.
    violetPetal(p, c, QPointF(0, 7.8), 180, 7.6, 8.6);

    // Fine dark veins lead from the side and lower petals to the eye.
    p.setPen(QPen(QColor(0x3a, 0x0e, 0x6e, 190), 0.5, Qt::SolidLine, Qt::RoundCap));
    for (qreal degrees : {172.0, 182.0, 192.0, 8.0, -2.0, -12.0, 76.0, 90.0, 104.0}) {
        const qreal a = degrees * kPi / 180;
        const QPointF dir(std::cos(a), std::sin(a));
        const qreal reach = (degrees > 60 && degrees < 120) ? 9.5 : 7.5;
        p.drawLine(c + QPointF(0, 1) + dir * 3.2, c + QPointF(0, 1) + dir * reach);
    }

    // The eye: white round a golden centre.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(c + QPointF(0, 1), 3.2, 2.6);
    QRadialGradient gold(c + QPointF(-0.5, 0.4), 2.2);
    gold.setColorAt(0, QColor(0xff, 0xf0, 0x80));
    gold.setColorAt(1, QColor(0xf0, 0xa8, 0x10));
    p.setBrush(gold);
    p.drawEllipse(c + QPointF(0, 1.2), 1.8, 1.6);
    // Shine on the upper petals.
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawEllipse(c + QPointF(-7, -11), 1.5, 2.6);
}

}  // namespace

void greyPaper(QPainter& p, QSizeF, QRectF whole) {
    PainterScope scope(p);
    smooth(p);
    // One sheet of paper as large as the window: it has no middle of its own
    // for the layout to keep to.
    p.translate(whole.topLeft());
    paintPaper(p, whole.size());
}

void yellowLily(QPainter& p, QSizeF size) {
    PainterScope scope(p);
    smooth(p);
    fitDesign(p, size, 60, 63);
    lily(p);
}

void sunflower(QPainter& p, QSizeF size) {
    PainterScope scope(p);
    smooth(p);
    fitDesign(p, size, 50, 60);
    stem(p, QPointF(25, 60), QPointF(26.5, 44), QPointF(25, 24), 2.4);
    leaf(p, QPointF(25.5, 49), 200, 15, 9, 0.38);
    leaf(p, QPointF(25.5, 42), -18, 15, 9, 0.38);
    sunflowerHead(p, QPointF(25, 19.5));
}

void violet(QPainter& p, QSizeF size) {
    PainterScope scope(p);
    smooth(p);
    fitDesign(p, size, 50, 51);
    violetFlower(p);
}

}  // namespace art::painters
