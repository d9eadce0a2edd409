// The window backgrounds: sunlit leaves behind the start screen, a leafy
// hedge behind the main menu, and a woven blue-violet cloth behind every
// sub-menu. They are the largest pictures and the start screen's is drawn on
// the way to the first window, so they are built from cheap operations:
// leaves are opaque polygons of one colour each (translucent and gradient
// fills of many small shapes cost several times more), soft light and shade
// are worked out on a coarse grid and laid over the picture in one go, and
// the cloth is computed pixel by pixel straight into an image.

#include <QImage>
#include <QLinearGradient>
#include <QPen>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "assets/art/paintkit.h"
#include "assets/art/painters.h"

namespace art::painters {

namespace {

using namespace kit;

const QString kTitle = QStringLiteral("童趣算苑");

// Leaf outlines as polygons, base at the origin and tip at (1, 0), one unit
// long: a coarse one for the small leaves of the hedge and a fine one for
// the large leaves of the start screen. A polygon is stretched and turned by
// hand far more cheaply than a curved path, which matters with hundreds of
// leaves.
QPolygonF unitPolygon(qreal detail) {
    QPolygonF leaf = leafShape(detail, detail * 0.5, 0.42).toFillPolygon();
    for (QPointF& pt : leaf)
        pt /= detail;
    return leaf;
}

const QPolygonF& coarseLeaf() {
    static const QPolygonF leaf = unitPolygon(1.0);
    return leaf;
}

const QPolygonF& fineLeaf() {
    static const QPolygonF leaf = unitPolygon(60.0);
    return leaf;
}

// The unit leaf `shape` laid at `base`, pointing along `angle` (radians).
QPolygonF placedLeaf(const QPolygonF& shape, QPointF base, qreal angle, qreal length, qreal width) {
    const qreal c = std::cos(angle);
    const qreal s = std::sin(angle);
    const qreal sy = width / 0.5;
    QPolygonF leaf(shape.size());
    for (int i = 0; i < shape.size(); ++i) {
        const qreal x = shape[i].x() * length;
        const qreal y = shape[i].y() * sy;
        leaf[i] = QPointF(base.x() + x * c - y * s, base.y() + x * s + y * c);
    }
    return leaf;
}

// ---------------------------------------------------------------------------
// The start screen: leaves lit by the morning sun from the upper left.

constexpr qreal kStartWidth = 389;
constexpr qreal kStartHeight = 324;

// How brightly the sun falls on a point: strongest at the top and along the
// right-hand edge, and kept low across the middle and the bottom, where the
// welcome text and the exit button stand.
qreal sunlight(QPointF at) {
    const qreal top = std::clamp(1.15 - at.y() / 180.0, 0.0, 1.0);
    const qreal rightEdge = std::clamp((at.x() - 300) / 90.0, 0.0, 1.0) * 0.45;
    const qreal dx = (at.x() - 196) / 150.0;
    const qreal dy = (at.y() - 205) / 75.0;
    const qreal calm = std::exp(-(dx * dx + dy * dy)) * 0.8;
    return std::clamp(top + rightEdge - calm, 0.0, 1.0);
}

// The colour of the far foliage wash at a point, so that leaves meant to look
// see-through can be given their blended colour outright.
const QPointF kWashEnd(kStartWidth * 0.55, kStartHeight);
const std::array<std::pair<qreal, QColor>, 4> kWash{{{0.0, QColor(0xa8, 0xdc, 0x5a)},
                                                      {0.28, QColor(0x52, 0x9e, 0x36)},
                                                      {0.6, QColor(0x1c, 0x54, 0x1e)},
                                                      {1.0, QColor(0x0a, 0x2c, 0x10)}}};

QColor washAt(QPointF at) {
    const qreal len2 = kWashEnd.x() * kWashEnd.x() + kWashEnd.y() * kWashEnd.y();
    const qreal t = std::clamp((at.x() * kWashEnd.x() + at.y() * kWashEnd.y()) / len2, 0.0, 1.0);
    for (std::size_t i = 1; i < kWash.size(); ++i) {
        if (t <= kWash[i].first) {
            const qreal u = (t - kWash[i - 1].first) / (kWash[i].first - kWash[i - 1].first);
            return mix(kWash[i - 1].second, kWash[i].second, u);
        }
    }
    return kWash.back().second;
}

// The upper half of a unit leaf polygon: its outline runs from the base
// along one edge to the tip, so the first half of its points and the
// straight midrib back to the base make the half that faces the light.
QPolygonF upperHalf(const QPolygonF& leaf) {
    QPolygonF half;
    for (const QPointF& pt : leaf) {
        half << pt;
        if (pt.x() >= 1.0 - 1e-6)
            break;
    }
    return half;
}

// One larger leaf of the start screen, folded along its midrib: the half
// turned to the sun is lighter than the other. A lighter midrib and side
// veins finish it.
void litLeaf(QPainter& p, QPointF base, qreal angle, qreal length, qreal width, const QColor& colour) {
    static const QPolygonF half = upperHalf(fineLeaf());
    const qreal a = angle * kPi / 180;
    const QPointF along(std::cos(a), std::sin(a));
    const QPointF across(-along.y(), along.x());
    p.setPen(Qt::NoPen);
    p.setBrush(colour.darker(135));
    p.drawPolygon(placedLeaf(fineLeaf(), base, a, length, width));
    p.setBrush(colour.lighter(112));
    p.drawPolygon(placedLeaf(half, base, a, length, width));

    // The veins are given opaque colours: translucent lines cost far more.
    const QColor vein = mix(colour.lighter(112), colour.lighter(165), 0.7);
    p.setPen(QPen(vein, std::max<qreal>(0.7, width * 0.045), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(base, base + along * (length * 0.93));
    // Side veins only on the larger leaves; on small ones they would be lost.
    if (length < 46)
        return;
    p.setPen(QPen(mix(colour, vein, 0.35), std::max<qreal>(0.5, width * 0.025), Qt::SolidLine, Qt::RoundCap));
    std::array<QLineF, 10> side;
    for (int i = 0; i < 5; ++i) {
        const qreal t = 0.2 + 0.14 * i;
        const qreal reach = width * 0.4 * (1.0 - t * 0.6);
        const QPointF from = base + along * (length * t);
        const QPointF to = from + along * (reach * 0.8);
        side[static_cast<std::size_t>(2 * i)] = QLineF(from, to - across * reach);
        side[static_cast<std::size_t>(2 * i + 1)] = QLineF(from, to + across * reach);
    }
    p.drawLines(side.data(), static_cast<int>(side.size()));
}

// Shafts of sunlight falling from the upper left, and shade settling over
// the middle, where the welcome words stand, and over the lower left corner,
// where the exit button is. Both are soft, so they are worked out on a coarse
// grid and laid stretched and smoothed over the far foliage in one go,
// instead of as a handful of large translucent shapes. The grid covers
// `whole`.
QImage lightAndShade(const QRectF& whole) {
    constexpr int kCell = 6;  // design pixels per grid cell
    const int kW = static_cast<int>(whole.width()) / kCell + 1;
    const int kH = static_cast<int>(whole.height()) / kCell + 1;
    constexpr QPointF kSun(70, -70);
    struct Ray {
        qreal cos, sin;   // its direction
        qreal inverseHalf; // one over half its width in radians
    };
    static const std::array<Ray, 5> rays = [] {
        const std::array<std::pair<qreal, qreal>, 5> degrees{{{36, 2.8}, {45, 4.8}, {53, 2.2}, {62, 3.8}, {72, 2.8}}};
        std::array<Ray, 5> out;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const qreal a = degrees[i].first * kPi / 180;
            out[i] = Ray{std::cos(a), std::sin(a), 180 / (degrees[i].second * kPi)};
        }
        return out;
    }();
    // The light's colour and the shade's, premultiplied later by strength.
    constexpr float kLight[3] = {1.0f, 0.98f, 0.78f};
    constexpr float kShade[3] = {0.02f, 0.11f, 0.04f};

    QImage image(kW, kH, QImage::Format_ARGB32_Premultiplied);
    for (int gy = 0; gy < kH; ++gy) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(gy));
        const qreal y = whole.top() + (gy + 0.5) * whole.height() / kH;
        for (int gx = 0; gx < kW; ++gx) {
            const qreal x = whole.left() + (gx + 0.5) * whole.width() / kW;
            // Light: brightest a third of the way down each shaft, fading
            // towards its edges and towards its far end.
            // The angle between a point and a shaft is small wherever it
            // matters, so its sine (the cross product over the distance)
            // stands in for it; this keeps trigonometry out of the loop.
            const qreal dx = x - kSun.x();
            const qreal dy = y - kSun.y();
            const qreal distance = std::sqrt(dx * dx + dy * dy);
            const qreal along = distance / 360.0;
            const qreal fade = along < 0.3 ? along / 0.3 : std::max(0.0, 1.0 - (along - 0.3) / 0.7);
            qreal light = 0;
            if (fade > 0) {
                const qreal inverseDistance = 1.0 / distance;
                for (const Ray& ray : rays) {
                    const qreal off = std::abs(dx * ray.sin - dy * ray.cos) * inverseDistance * ray.inverseHalf;
                    if (off < 1.0)
                        light += (1.0 - off * off) * (1.0 - off * off);
                }
            }
            const float la = static_cast<float>(std::min(1.0, light) * fade * 0.26);

            // Shade: an oval over the middle and a round patch in the corner.
            const qreal mx = (x - 196) / 175;
            const qreal my = (y - 205) / 80;
            const qreal cx = (x - 30) / 75;
            const qreal cy = (y - 310) / 75;
            const qreal middle = std::sqrt(mx * mx + my * my);
            const qreal corner = std::sqrt(cx * cx + cy * cy);
            const auto shadeOf = [](qreal r, qreal strength) {
                return r >= 1.0 ? 0.0 : strength * (r < 0.7 ? 1.0 - r / 0.7 * 0.55 : 0.45 * (1.0 - r) / 0.3);
            };
            const float sa = static_cast<float>(std::min(0.75, shadeOf(middle, 0.52) + shadeOf(corner, 0.56)));

            // The light lies over the shade.
            const float alpha = la + sa * (1.0f - la);
            const auto channel = [&](int i) {
                return static_cast<int>((kLight[i] * la + kShade[i] * sa * (1.0f - la)) * 255.0f + 0.5f);
            };
            line[gx] = qRgba(channel(0), channel(1), channel(2), static_cast<int>(alpha * 255.0f + 0.5f));
        }
    }
    return image;
}

// The far foliage behind the leaves in focus: a green wash, brighter where
// the sun comes in, with spots of out-of-focus light, pale leaves in the
// haze, and shafts of sunlight with shade settling over the middle. It is
// painted at half the output's resolution and then stretched with
// smoothing, which blurs it the way a camera blurs a background, and costs
// less than painting it sharp. Each tile of the scene scatters its own spots
// and leaves, from its own numbers in `rngs`.
void farFoliage(QPainter& p, const QRectF& whole, const std::vector<Tile>& tiles, std::vector<Scatter>& rngs) {
    const QTransform toDevice = p.deviceTransform();
    const QRectF device = toDevice.mapRect(whole);
    QImage haze(std::max(1, static_cast<int>(std::ceil(device.width() / 2))),
                std::max(1, static_cast<int>(std::ceil(device.height() / 2))), QImage::Format_ARGB32_Premultiplied);
    QPainter h(&haze);
    h.scale(haze.width() / whole.width(), haze.height() / whole.height());
    h.translate(-whole.topLeft());

    QLinearGradient wash(QPointF(0, 0), kWashEnd);
    for (const auto& [at, colour] : kWash)
        wash.setColorAt(at, colour);
    h.fillRect(whole, wash);

    for (std::size_t t = 0; t < tiles.size(); ++t) {
        for (int i = 0; i < 14; ++i) {
            Scatter& rng = rngs[t];
            const qreal x = tiles[t].at.x() + rng.between(0, kStartWidth);
            const qreal y = tiles[t].at.y() + rng.between(0, kStartHeight * 0.7);
            const QPointF c(x, y);
            const qreal r = rng.between(8, 28);
            const qreal light = sunlight(c);
            softSpot(h, c, r, r, QColor(240, 255, 190, static_cast<int>(30 + 100 * light)),
                     QColor(220, 250, 160, static_cast<int>(15 + 55 * light)));
        }
    }

    // The hazy leaves are the wash's own colour half mixed with a leaf
    // green.
    h.setRenderHint(QPainter::Antialiasing);
    h.setPen(Qt::NoPen);
    const QColor farDark(0x14, 0x46, 0x18);
    const QColor farLight(0x9c, 0xd2, 0x50);
    for (std::size_t t = 0; t < tiles.size(); ++t) {
        for (int i = 0; i < 110; ++i) {
            Scatter& rng = rngs[t];
            const qreal x = tiles[t].at.x() + rng.between(-20, kStartWidth + 20);
            const qreal y = tiles[t].at.y() + rng.between(-20, kStartHeight + 20);
            const QPointF base(x, y);
            const qreal light = sunlight(base) * 0.85 + rng.between(0, 0.25);
            const qreal angle = rng.between(0, 2 * kPi);
            const qreal length = rng.between(26, 48);
            const qreal width = rng.between(12, 21);
            const QColor leaf = mix(farDark, farLight, light);
            h.setBrush(mix(washAt(base), leaf, 0.55 + 0.2 * (1 - light)));
            h.drawPolygon(placedLeaf(coarseLeaf(), base, angle, length, width));
        }
    }
    h.setRenderHint(QPainter::SmoothPixmapTransform);
    h.drawImage(whole, lightAndShade(whole));
    h.end();
    p.drawImage(whole, haze);
}

void paintStart(QPainter& p, const QRectF& whole) {
    // A window larger than the scene's design gets more leaves: the design
    // is one tile, and each tile around it grows leaves of its own.
    const std::vector<Tile> tiles = tilesOver(whole, kStartWidth, kStartHeight, 60);
    std::vector<Scatter> rngs;
    for (const Tile& tile : tiles)
        rngs.emplace_back(tile.seed(20240611u));
    farFoliage(p, whole, tiles, rngs);

    // Middle leaves, shaded and veined, in many greens; where the sun shines
    // through them they glow yellow-green, and across the middle, where the
    // welcome words stand, they stay in shade.
    const QColor shadowGreen(0x1e, 0x5a, 0x22);
    const QColor sunGreen(0x8e, 0xcc, 0x38);
    const QColor glowGreen(0xcc, 0xec, 0x5c);
    for (std::size_t t = 0; t < tiles.size(); ++t) {
        for (int i = 0; i < 36; ++i) {
            Scatter& rng = rngs[t];
            const qreal x = tiles[t].at.x() + rng.between(-15, kStartWidth + 15);
            const qreal y = tiles[t].at.y() + rng.between(-15, kStartHeight + 15);
            const QPointF base(x, y);
            const qreal light = sunlight(base);
            QColor colour = mix(shadowGreen, sunGreen, light * 0.9 + rng.between(0, 0.25));
            if (light > 0.7 && rng.unit() < 0.5)
                colour = mix(colour, glowGreen, 0.65);
            const qreal angle = rng.between(0, 360);
            const qreal length = rng.between(34, 60);
            const qreal width = rng.between(17, 27);
            litLeaf(p, base, angle, length, width, colour);
        }
    }

    // Front leaves in the lower corners, large and in shade, which frame the
    // picture and keep the lower part calm.
    const QColor deep(0x12, 0x44, 0x19);
    litLeaf(p, QPointF(-12, 330), -38, 120, 52, deep);
    litLeaf(p, QPointF(70, 336), -72, 86, 40, deep.lighter(115));
    litLeaf(p, QPointF(400, 340), -140, 110, 48, deep.lighter(108));
    litLeaf(p, QPointF(400, 150), 170, 70, 32, QColor(0x3c, 0x86, 0x2c));

    outlinedTitle(p, kTitle, chineseFont(66), QRectF(45, 18, 300, 84), QColor(0xff, 0xf1, 0x76),
                  QColor(0xff, 0xb3, 0x00), QColor(0x3e, 0x22, 0x04), 5.0, QPointF(2.5, 3.5));
}

// ---------------------------------------------------------------------------
// The main menu: a clipped hedge seen from the front. Its leaves grow in
// sprigs that bulge out of the hedge; each sprig is lit from the upper left,
// brightest at its outermost leaves, while the gaps between sprigs fall into
// deep shade.

constexpr qreal kMenuWidth = 392;
constexpr qreal kMenuHeight = 302;

// The hedge's greens from the deepest shade to leaves in full sun.
QColor hedgeGreen(qreal t) {
    static const std::array<QColor, 5> ramp{QColor(0x0e, 0x33, 0x12), QColor(0x22, 0x5e, 0x22),
                                            QColor(0x3f, 0x8c, 0x2e), QColor(0x7c, 0xbf, 0x44),
                                            QColor(0xc4, 0xe6, 0x6a)};
    t = std::clamp(t, 0.0, 1.0) * (ramp.size() - 1);
    const auto i = std::min(static_cast<std::size_t>(t), ramp.size() - 2);
    return mix(ramp[i], ramp[i + 1], t - static_cast<qreal>(i));
}

void paintHedge(QPainter& p, const QRectF& whole) {
    // A window larger than the hedge's design gets more hedge: the design is
    // one tile, and the tiles around it grow leaves of their own.
    const std::vector<Tile> tiles = tilesOver(whole, kMenuWidth, kMenuHeight, 30);

    QLinearGradient depth(0, 0, 0, kMenuHeight);
    depth.setColorAt(0.0, QColor(0x18, 0x48, 0x1a));
    depth.setColorAt(1.0, QColor(0x0b, 0x2a, 0x0f));
    p.fillRect(whole, depth);
    p.setPen(Qt::NoPen);

    // The depths: leaves far inside the hedge, in shade. Their edges are dim
    // and mostly covered, so they are drawn without antialiasing, which is
    // twice as fast.
    {
        PainterScope depths(p);
        p.setRenderHint(QPainter::Antialiasing, false);
        for (const Tile& tile : tiles) {
            Scatter rng(tile.seed(7771u));
            for (int i = 0; i < 200; ++i) {
                const qreal x = tile.at.x() + rng.between(-10, kMenuWidth + 10);
                const qreal y = tile.at.y() + rng.between(-10, kMenuHeight + 10);
                p.setBrush(hedgeGreen(rng.between(0.08, 0.32)));
                const qreal length = rng.between(17, 26);
                const qreal angle = rng.between(0, 2 * kPi);
                p.drawPolygon(placedLeaf(coarseLeaf(), QPointF(x, y), angle, length, length * 0.5));
            }
        }
    }

    // The sprigs, on a jittered grid so the hedge is evenly full.
    const QPointF toLight = QPointF(-0.6, -0.8);
    // Midribs catch the light on the outer leaves. They are one opaque
    // colour, as translucent lines would cost far more.
    const QPen midrib(QColor(0xb6, 0xe0, 0x7a), 0.7, Qt::SolidLine, Qt::RoundCap);
    constexpr int kColumns = 10;
    constexpr int kRows = 8;
    const qreal cellW = kMenuWidth / kColumns;
    const qreal cellH = kMenuHeight / kRows;
    for (const Tile& tile : tiles) {
        // The sprigs go on from where the depths' numbers left off.
        Scatter rng(tile.seed(7771u));
        for (int i = 0; i < 200 * 5; ++i)
            rng.unit();
        for (int row = 0; row < kRows; ++row) {
            for (int col = 0; col < kColumns; ++col) {
                const qreal x = tile.at.x() + (col + rng.between(0.1, 0.9)) * cellW;
                const qreal y = tile.at.y() + (row + rng.between(0.1, 0.9)) * cellH;
                const QPointF centre(x, y);
                const qreal radius = rng.between(19, 26);
                // Sprigs in the upper part of the hedge get a little more sun.
                const qreal sun = 0.1 * std::clamp(1.0 - centre.y() / kMenuHeight, 0.0, 1.0) + rng.between(-0.07, 0.07);
                constexpr int kLeaves = 11;
                struct Leaf {
                    QPointF base;
                    qreal angle;
                    qreal length;
                    qreal height;  // 0 deep in the sprig, 1 at its outermost
                };
                std::array<Leaf, kLeaves> leaves;
                for (Leaf& leaf : leaves) {
                    const qreal a = rng.between(0, 2 * kPi);
                    const qreal d = std::sqrt(rng.unit()) * radius * 0.75;
                    leaf.base = centre + QPointF(std::cos(a), std::sin(a)) * d;
                    // Leaves point away from the heart of the sprig.
                    leaf.angle = a + rng.between(-0.55, 0.55);
                    leaf.length = rng.between(12, 19);
                    leaf.height = 1.0 - d / radius;
                }
                std::sort(leaves.begin(), leaves.end(),
                          [](const Leaf& lhs, const Leaf& rhs) { return lhs.height < rhs.height; });
                for (const Leaf& leaf : leaves) {
                    const QPointF dir(std::cos(leaf.angle), std::sin(leaf.angle));
                    const qreal facing = dir.x() * toLight.x() + dir.y() * toLight.y();
                    const qreal t = 0.2 + 0.62 * leaf.height + 0.14 * facing + sun + rng.between(-0.05, 0.05);
                    p.setBrush(hedgeGreen(t));
                    p.drawPolygon(placedLeaf(coarseLeaf(), leaf.base, leaf.angle, leaf.length, leaf.length * 0.52));
                    if (t > 0.55) {
                        p.setPen(midrib);
                        p.drawLine(leaf.base, leaf.base + dir * (leaf.length * 0.8));
                        p.setPen(Qt::NoPen);
                    }
                }
            }
        }
    }

    // The sun from the upper left, and shade gathering at the foot.
    QLinearGradient light(0, 0, kMenuWidth * 0.4, kMenuHeight);
    light.setColorAt(0.0, QColor(255, 250, 200, 50));
    light.setColorAt(0.45, QColor(255, 250, 200, 0));
    light.setColorAt(0.75, QColor(0, 20, 0, 0));
    light.setColorAt(1.0, QColor(0, 20, 0, 80));
    p.fillRect(whole, light);

    // The title stands just right of the purple leaf in the top left corner.
    outlinedTitle(p, kTitle, chineseFont(56), QRectF(82, 5, 240, 58), QColor(0xff, 0xf1, 0x76),
                  QColor(0xff, 0xb3, 0x00), QColor(0x2e, 0x1a, 0x02), 4.5, QPointF(2, 3));
}

// ---------------------------------------------------------------------------
// The sub-menus: plain-woven cloth in blue-violet. The weave is computed for
// each device pixel, so it has the same thread size in every window and at
// every scale instead of being stretched with the window.

constexpr float kThread = 3.0f;  // design pixels from one thread to the next

// What is known about one row (or one column) of device pixels: which
// thread it crosses, where across that thread it lies, and that thread's dye.
struct ThreadPosition {
    bool odd;      // the thread's parity, which decides over or under
    float across;  // 0..1 across the thread
    float tone;    // 0..1, the thread's own slight variation
    int noiseCell; // lattice cell of the coarse blotch noise
    float noiseT;  // smoothed position inside that cell
    int fineCell;  // the same for the finer blotch noise
    float fineT;
    int grain;     // index into the fibre grain tile
};

// The cell of a noise lattice with cells `size` apart that `at` falls in,
// and the smoothed position inside it.
std::pair<int, float> noiseCell(float at, float size) {
    const float f = at / size;
    const float cell = std::floor(f);
    const float t = f - cell;
    return {static_cast<int>(cell), t * t * (3 - 2 * t)};
}

std::vector<ThreadPosition> threadPositions(int count, float start, float designPerPixel, std::uint32_t seed) {
    // Two sizes of blotch, set off from each other, so neither's lattice
    // shows through.
    constexpr float kBlotch = 38.0f;
    constexpr float kFineBlotch = 15.0f;
    constexpr float kFineOffset = 7.3f;
    std::vector<ThreadPosition> out(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float at = start + (static_cast<float>(i) + 0.5f) * designPerPixel;
        const float threadF = at / kThread;
        const float thread = std::floor(threadF);
        const auto [cell, t] = noiseCell(at, kBlotch);
        const auto [fineCell, fineT] = noiseCell(at + kFineOffset, kFineBlotch);
        out[static_cast<std::size_t>(i)] = ThreadPosition{
            (static_cast<std::int32_t>(thread) & 1) != 0, threadF - thread,
            hashUnit(static_cast<std::int32_t>(thread), 0, seed), cell, t, fineCell, fineT,
            static_cast<int>(at * 2.0f) & 63};
    }
    return out;
}

// The cloth over `whole`: the weave, its blotches and its grain are worked
// out from the design position of each pixel, so a larger window gets more
// of the same cloth, on every side of the layout alike.
void paintCloth(QPainter& p, const QRectF& whole) {
    const QSize pixels = deviceSize(p, whole);
    const int w = pixels.width();
    const int h = pixels.height();

    // Everything that depends on the column alone or the row alone is worked
    // out once, so the loop over the pixels only combines table entries.
    std::vector<ThreadPosition> columns = threadPositions(
        w, static_cast<float>(whole.left()), static_cast<float>(whole.width() / w), 29u);
    std::vector<ThreadPosition> rows =
        threadPositions(h, static_cast<float>(whole.top()), static_cast<float>(whole.height() / h), 17u);
    // The noise lattices are laid out from the first cell the cloth meets,
    // which lies left of or above the layout on a larger window.
    const int firstX = columns.front().noiseCell, firstY = rows.front().noiseCell;
    const int firstFineX = columns.front().fineCell, firstFineY = rows.front().fineCell;
    for (ThreadPosition& c : columns)
        c.noiseCell -= firstX, c.fineCell -= firstFineX;
    for (ThreadPosition& r : rows)
        r.noiseCell -= firstY, r.fineCell -= firstFineY;
    const int cellsX = columns.back().noiseCell + 2;
    const int cellsY = rows.back().noiseCell + 2;
    std::vector<float> blotches(static_cast<std::size_t>(cellsX * cellsY));
    for (int y = 0; y < cellsY; ++y)
        for (int x = 0; x < cellsX; ++x)
            blotches[static_cast<std::size_t>(y * cellsX + x)] = hashUnit(x + firstX, y + firstY, 5u) * 0.12f - 0.06f;
    const int fineX = columns.back().fineCell + 2;
    const int fineY = rows.back().fineCell + 2;
    std::vector<float> fine(static_cast<std::size_t>(fineX * fineY));
    for (int y = 0; y < fineY; ++y)
        for (int x = 0; x < fineX; ++x)
            fine[static_cast<std::size_t>(y * fineX + x)] =
                hashUnit(x + firstFineX, y + firstFineY, 11u) * 0.07f - 0.035f;
    std::array<float, 64 * 64> grain;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            grain[static_cast<std::size_t>(y * 64 + x)] = hashUnit(x, y, 3u) * 0.10f - 0.05f;

    // A thread on top is rounded: bright along its middle, darker at its
    // edges, where it dips under its neighbours.
    const auto roundness = [](float t) { return 0.55f + 0.45f * (1.0f - 4.0f * (t - 0.5f) * (t - 0.5f)); };

    fillDeviceRows(p, whole, [&](int y, QRgb* line) {
        const ThreadPosition& row = rows[static_cast<std::size_t>(y)];
        const float* blotchRow = blotches.data() + row.noiseCell * cellsX;
        const float* fineRow = fine.data() + row.fineCell * fineX;
        const float* grainRow = grain.data() + row.grain * 64;
        const float weftShade = roundness(row.across);
        // Warp and weft are dyed slightly apart, which gives the cloth its
        // shimmer; each thread varies a little in its dye.
        const float weftR = 0.44f + 0.05f * row.tone;
        const float weftG = 0.30f + 0.04f * row.tone;
        const float weftB = 0.78f + 0.05f * row.tone;
        for (int x = 0; x < w; ++x) {
            const ThreadPosition& col = columns[static_cast<std::size_t>(x)];
            // In a plain weave the warp lies on top where row and column have
            // the same parity, the weft elsewhere.
            const bool warpOnTop = row.odd == col.odd;
            float shade = warpOnTop ? roundness(col.across) : weftShade;
            const float* cell = blotchRow + col.noiseCell;
            const float upper = cell[0] + (cell[1] - cell[0]) * col.noiseT;
            const float lower = cell[cellsX] + (cell[cellsX + 1] - cell[cellsX]) * col.noiseT;
            const float* small = fineRow + col.fineCell;
            const float fineUpper = small[0] + (small[1] - small[0]) * col.fineT;
            const float fineLower = small[fineX] + (small[fineX + 1] - small[fineX]) * col.fineT;
            shade += upper + (lower - upper) * row.noiseT + fineUpper + (fineLower - fineUpper) * row.fineT +
                     grainRow[col.grain];
            float r, g, b;
            if (warpOnTop) {
                r = 0.36f + 0.05f * col.tone;
                g = 0.33f + 0.04f * col.tone;
                b = 0.80f + 0.06f * col.tone;
            } else {
                r = weftR;
                g = weftG;
                b = weftB;
            }
            const auto channel = [shade](float c) {
                return static_cast<int>(std::clamp(c * shade, 0.0f, 1.0f) * 255.0f + 0.5f);
            };
            line[x] = qRgb(channel(r), channel(g), channel(b));
        }
    });

    // A gentle light from the top of the window, so the cloth does not look
    // flat.
    QLinearGradient sheen(0, whole.top(), 0, whole.bottom());
    sheen.setColorAt(0.0, QColor(255, 255, 255, 28));
    sheen.setColorAt(0.5, QColor(255, 255, 255, 0));
    sheen.setColorAt(1.0, QColor(0, 0, 40, 50));
    p.fillRect(whole, sheen);
}

}  // namespace

void startBackground(QPainter& p, QSizeF size, QRectF whole) {
    PainterScope scope(p);
    smooth(p);
    paintStart(p, fitScene(p, size, kStartWidth, kStartHeight, whole));
}

void menuBackground(QPainter& p, QSizeF size, QRectF whole) {
    PainterScope scope(p);
    smooth(p);
    paintHedge(p, fitScene(p, size, kMenuWidth, kMenuHeight, whole));
}

void clothBackground(QPainter& p, QSizeF, QRectF whole) {
    PainterScope scope(p);
    smooth(p);
    paintCloth(p, whole);
}

}  // namespace art::painters
