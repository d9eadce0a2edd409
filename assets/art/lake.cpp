// The mountain lake on a clear day: a deep blue sky, snow-capped mountains
// behind a dark band of pines, and the still lake mirroring them. The ducks
// that swim on it are the toy ducks of the counting window.
//
// The lake is the window's whole background: mountains and pines are painted
// once as they stand and once upside down for their reflection, which the
// water then dims and breaks up with light ripples.

#include <QLinearGradient>
#include <QPen>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "assets/art/paintkit.h"
#include "assets/art/waterside.h"

namespace art::painters {

namespace {

using namespace kit;

constexpr qreal kLakeWidth = 640;
constexpr qreal kLakeHeight = 480;
constexpr qreal kShore = 246;

// A mountain ridge from `left` to `right` by midpoint displacement: a
// rugged line between `low` and `high` (y), the same every time for a given
// seed. A ridge wider than the lake's design gets as many more steps, so its
// crags keep their size.
std::vector<QPointF> ridge(std::uint32_t seed, qreal high, qreal low, qreal roughness, qreal left, qreal right) {
    Scatter rng(seed);
    int steps = 128;
    while (steps * kLakeWidth < 128 * (right - left))
        steps *= 2;
    std::vector<qreal> y(static_cast<std::size_t>(steps) + 1);
    y[0] = rng.between(high, low);
    y.back() = rng.between(high, low);
    qreal spread = (low - high) * 0.9;
    for (int step = steps; step > 1; step /= 2) {
        for (int i = step / 2; i < steps; i += step)
            y[static_cast<std::size_t>(i)] = (y[static_cast<std::size_t>(i - step / 2)] +
                                              y[static_cast<std::size_t>(i + step / 2)]) / 2 +
                                             rng.between(-spread, spread);
        spread *= roughness;
    }
    std::vector<QPointF> points;
    for (int i = 0; i <= steps; ++i)
        points.emplace_back(left - 10 + (right - left + 20) * i / steps,
                            std::clamp(y[static_cast<std::size_t>(i)], high, low));
    return points;
}

QPainterPath mountainShape(const std::vector<QPointF>& line) {
    QPainterPath path(QPointF(line.front().x(), kShore + 2));
    for (const QPointF& pt : line)
        path.lineTo(pt);
    path.lineTo(QPointF(line.back().x(), kShore + 2));
    path.closeSubpath();
    return path;
}

// One range of mountains: lit from the left, each slope that faces right in
// shade, and snow down to `snow` pixels below the ridge.
void range(QPainter& p, const QRectF& whole, std::uint32_t seed, qreal high, qreal low, QColor rock, QColor haze,
           qreal snow) {
    const std::vector<QPointF> line = ridge(seed, high, low, 0.55, whole.left(), whole.right());
    const QPainterPath shape = mountainShape(line);
    PainterScope scope(p);
    QLinearGradient g(0, high, 0, kShore);
    g.setColorAt(0.0, rock);
    g.setColorAt(1.0, haze);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(shape);
    p.setClipPath(shape);

    // Snow: a ragged band under the ridge, thickest on the peaks.
    QPainterPath cap(line.front());
    for (const QPointF& pt : line)
        cap.lineTo(pt);
    Scatter rng(seed * 7 + 1);
    for (auto it = line.rbegin(); it != line.rend(); ++it) {
        const qreal height = std::max(0.0, (low - it->y()) / (low - high));
        cap.lineTo(QPointF(it->x(), it->y() + snow * height * height * rng.between(0.5, 1.3)));
    }
    cap.closeSubpath();
    QLinearGradient white(0, high, 0, low);
    white.setColorAt(0.0, QColor(0xfc, 0xfd, 0xff));
    white.setColorAt(1.0, QColor(0xd4, 0xe0, 0xee));
    p.setBrush(white);
    p.drawPath(cap);

    // Shade on the right-hand face of every big peak: from the peak along
    // the ridge down to the next valley, and from there and from the peak
    // down to the foot, fading as it nears the valley floor.
    QLinearGradient shade(0, high, 0, kShore);
    shade.setColorAt(0.0, QColor(0x10, 0x1c, 0x3c, 90));
    shade.setColorAt(1.0, QColor(0x10, 0x1c, 0x3c, 20));
    p.setBrush(shade);
    constexpr std::size_t kReach = 8;
    for (std::size_t i = kReach; i + kReach < line.size(); ++i) {
        // A ridge held down to the range's foot is a valley floor, not a
        // peak: each of its points would pass the test below and lay its
        // shade over the others' until the floor is nearly black.
        bool peak = line[i].y() < low;
        for (std::size_t k = i - kReach; k <= i + kReach && peak; ++k)
            peak = line[k].y() >= line[i].y();
        if (!peak)
            continue;
        std::size_t j = i + 1;
        while (j + 1 < line.size() && (line[j + 1].y() >= line[j].y() || j < i + 3))
            ++j;
        const qreal span = line[j].x() - line[i].x();
        QPainterPath face(line[i]);
        for (std::size_t k = i + 1; k <= j; ++k)
            face.lineTo(line[k]);
        face.lineTo(QPointF(line[j].x() + span * 0.15, kShore + 2));
        face.lineTo(QPointF(line[i].x() + span * 0.3, kShore + 2));
        face.closeSubpath();
        p.drawPath(face);
    }
}

// A pine: stacked tiers of needles, lit on the left.
void pine(QPainter& p, qreal x, qreal base, qreal height, const QColor& dark, const QColor& light) {
    const qreal width = height * 0.42;
    p.setBrush(QColor(0x3a, 0x28, 0x1a));
    p.drawRect(QRectF(x - 0.8, base - height * 0.12, 1.6, height * 0.12));
    constexpr int kTiers = 3;
    for (int t = 0; t < kTiers; ++t) {
        const qreal bottom = base - height * (0.1 + 0.26 * t);
        const qreal top = base - height * (0.55 + 0.22 * t);
        const qreal half = width / 2 * (1.0 - 0.26 * t);
        QPolygonF tier;
        tier << QPointF(x - half, bottom) << QPointF(x, top) << QPointF(x + half, bottom);
        p.setBrush(dark);
        p.drawPolygon(tier);
        QPolygonF lit;
        lit << QPointF(x - half, bottom) << QPointF(x, top) << QPointF(x - half * 0.15, bottom);
        p.setBrush(light);
        p.drawPolygon(lit);
    }
}

void forest(QPainter& p, const QRectF& whole) {
    PainterScope scope(p);
    p.setPen(Qt::NoPen);
    Scatter rng(5150u);
    // The far row is paler in the haze, the near row dark and tall.
    for (int row = 0; row < 2; ++row) {
        const QColor dark = row == 0 ? QColor(0x2e, 0x52, 0x4a) : QColor(0x12, 0x36, 0x22);
        const QColor light = row == 0 ? QColor(0x4a, 0x74, 0x5c) : QColor(0x2c, 0x5c, 0x30);
        const qreal base = kShore - (row == 0 ? 5 : 0);
        for (qreal x = whole.left() - 6; x < whole.right() + 6; x += rng.between(4, 8)) {
            // Clearings now and then, so the shore is not a wall of trees.
            const qreal wave = 0.6 + 0.4 * std::sin(x / 55 + row * 2.0);
            const qreal height = (row == 0 ? 18 : 24) * wave * rng.between(0.7, 1.25);
            if (height < 9)
                continue;
            pine(p, x, base + rng.between(-1, 1.5), height, dark, light);
        }
    }
    // The bank at the water's edge.
    p.setBrush(QColor(0x3c, 0x4e, 0x26));
    p.drawRect(QRectF(whole.left(), kShore - 2, whole.width(), 3));
}

// The mountains and the pines along the whole width of `whole`.
void landscape(QPainter& p, const QRectF& whole) {
    range(p, whole, 31u, 96, 200, QColor(0x7e, 0x92, 0xb8), QColor(0xa6, 0xb8, 0xd0), 34);
    range(p, whole, 77u, 146, 236, QColor(0x4c, 0x5c, 0x74), QColor(0x5c, 0x70, 0x70), 22);
    forest(p, whole);
}

// The sky over `area`, down to the shore. Above the picture's own top (a
// window taller than the lake's design) it deepens on towards the zenith,
// with a few high wisps of cloud, so that the sky goes on as skies do.
void sky(QPainter& p, const QRectF& area) {
    const qreal top = std::min<qreal>(0, area.top());
    const auto at = [top](qreal y) { return (y - top) / (kShore - top); };
    QLinearGradient g(0, top, 0, kShore);
    if (top < 0)
        g.setColorAt(0.0, QColor(0x06, 0x1c, 0x5a));
    g.setColorAt(at(0), QColor(0x14, 0x3a, 0x8a));
    g.setColorAt(at(0.28 * kShore), QColor(0x2c, 0x64, 0xb4));
    g.setColorAt(at(0.55 * kShore), QColor(0x9c, 0xc4, 0xea));
    g.setColorAt(1.0, QColor(0xe0, 0xee, 0xf8));
    p.fillRect(QRectF(area.left(), top, area.width(), kShore - top), g);
    if (top >= 0)
        return;
    Scatter rng(4242u);
    p.setPen(Qt::NoPen);
    const int wisps = static_cast<int>(area.width() * -top / 900);
    for (int i = 0; i < wisps; ++i) {
        const QPointF c(rng.between(area.left(), area.right()), rng.between(top, -4));
        const qreal rx = rng.between(24, 60);
        softSpot(p, c, rx, rx * rng.between(0.07, 0.14), QColor(255, 255, 255, 52), QColor(255, 255, 255, 22));
    }
}

// The water: the scene mirrored, dimmed by the lake's own blue-green, which
// deepens towards the front, and broken by fine light ripples. On a window
// taller than the lake's design the water goes on towards the viewer.
void lake(QPainter& p, const QRectF& whole) {
    const qreal bottom = std::max(kLakeHeight, whole.bottom());
    const QRectF water(whole.left(), kShore, whole.width(), bottom - kShore);
    {
        PainterScope mirror(p);
        p.setClipRect(water);
        p.translate(0, 2 * kShore);
        p.scale(1, -1);
        sky(p, QRectF(whole.left(), 2 * kShore - bottom, whole.width(), bottom - kShore));
        landscape(p, whole);
    }
    QLinearGradient g(0, kShore, 0, kLakeHeight);
    g.setColorAt(0.0, QColor(0x2a, 0x5e, 0x7a, 110));
    g.setColorAt(0.35, QColor(0x1e, 0x58, 0x78, 190));
    g.setColorAt(1.0, QColor(0x0e, 0x3e, 0x5a, 235));
    p.fillRect(water, g);

    Scatter rng(8080u);
    PainterScope scope(p);
    const qreal more = water.width() * (bottom - kShore) / (kLakeWidth * (kLakeHeight - kShore));
    const int count = static_cast<int>(std::lround(520 * more));
    for (int i = 0; i < count; ++i) {
        const qreal t = std::pow(rng.unit(), 1.3);
        const qreal y = kShore + 3 + t * (bottom - kShore - 3);
        const qreal x = rng.between(whole.left() - 20, whole.right() + 20);
        const qreal length = 6 + 46 * t * rng.between(0.5, 1.3);
        const qreal alpha = 60 + 90 * rng.unit();
        p.setPen(QPen(QColor(0xd8, 0xec, 0xf6, static_cast<int>(alpha * (1.0 - 0.4 * t))), 0.5 + 0.9 * t,
                      Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x - length / 2, y), QPointF(x + length / 2, y));
    }
}

// Reeds in the right-hand corner, out of the ducks' way.
void reeds(QPainter& p) {
    Scatter rng(1234u);
    PainterScope scope(p);
    for (int i = 0; i < 26; ++i) {
        const qreal x = rng.between(592, 648);
        const qreal top = rng.between(392, 440);
        const qreal lean = rng.between(-10, 6);
        QPainterPath blade(QPointF(x - 1.6, kLakeHeight + 2));
        blade.quadTo(QPointF(x, (top + kLakeHeight) / 2), QPointF(x + lean, top));
        blade.quadTo(QPointF(x + 1.2, (top + kLakeHeight) / 2), QPointF(x + 1.6, kLakeHeight + 2));
        blade.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(i % 3 == 0 ? QColor(0x6c, 0x8c, 0x2c) : QColor(0x3a, 0x62, 0x22));
        p.drawPath(blade);
    }
    // Bulrush heads on a few of them.
    for (int i = 0; i < 4; ++i) {
        const QPointF at(rng.between(600, 636), rng.between(404, 428));
        p.setPen(QPen(QColor(0x3a, 0x62, 0x22), 1.2));
        p.drawLine(at, at + QPointF(0, 40));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x6a, 0x3e, 0x20));
        p.drawRoundedRect(QRectF(at.x() - 2, at.y(), 4, 11), 2, 2);
    }
}

void paintLake(QPainter& p, const QRectF& whole) {
    sky(p, whole);
    landscape(p, whole);
    lake(p, whole);
    reeds(p);
}

}  // namespace

void mountainLake(QPainter& p, QSizeF size, QRectF whole) {
    PainterScope scope(p);
    smooth(p);
    paintLake(p, fitScene(p, size, kLakeWidth, kLakeHeight, whole));
}

}  // namespace art::painters
