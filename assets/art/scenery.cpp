// The window backgrounds: sunlit leaves behind the start screen, a leafy
// hedge behind the main menu, and a woven blue-violet cloth behind every
// sub-menu. They are the largest pictures and the start screen's is drawn on
// the way to the first window, so they are built from few, cheap operations:
// leaves of one colour are gathered into one path and filled at once, and the
// cloth is computed pixel by pixel straight into an image.

#include <QImage>
#include <QLinearGradient>
#include <QPen>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "assets/art/paintkit.h"
#include "assets/art/painters.h"

namespace art::painters {

namespace {

using namespace kit;

const QString kTitle = QStringLiteral("童趣算苑");

// A leaf outline as a polygon, base at the origin and tip at (1, 0), one unit
// long. Polygons are stretched and turned by hand much more cheaply than
// curved paths, which matters with hundreds of leaves.
const QPolygonF& unitLeaf() {
    static const QPolygonF leaf = [] {
        return leafShape(1.0, 0.5, 0.42).toFillPolygon();
    }();
    return leaf;
}

void addLeaf(QPainterPath& path, QPointF base, qreal angle, qreal length, qreal width) {
    const QPolygonF& unit = unitLeaf();
    const qreal c = std::cos(angle);
    const qreal s = std::sin(angle);
    const qreal sy = width / 0.5;
    QPolygonF leaf(unit.size());
    for (int i = 0; i < unit.size(); ++i) {
        const qreal x = unit[i].x() * length;
        const qreal y = unit[i].y() * sy;
        leaf[i] = QPointF(base.x() + x * c - y * s, base.y() + x * s + y * c);
    }
    path.addPolygon(leaf);
    path.closeSubpath();
}

QColor mixed(const QColor& a, const QColor& b, qreal t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                            static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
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

// One larger leaf of the start screen: shaded across its width so each
// leaf seems folded along its midrib, with a lighter midrib and side veins.
void litLeaf(QPainter& p, QPointF base, qreal angle, qreal length, qreal width, const QColor& colour,
             bool veins) {
    PainterScope scope(p);
    p.translate(base);
    p.rotate(angle);
    const QPainterPath leaf = leafShape(length, width, 0.42);
    QLinearGradient across(0, -width / 2, 0, width / 2);
    across.setColorAt(0.0, colour.lighter(128));
    across.setColorAt(0.48, colour.lighter(108));
    across.setColorAt(0.52, colour.darker(118));
    across.setColorAt(1.0, colour.darker(150));
    p.setPen(Qt::NoPen);
    p.setBrush(across);
    p.drawPath(leaf);
    QColor vein = colour.lighter(150);
    vein.setAlpha(150);
    p.setPen(QPen(vein, std::max<qreal>(0.7, width * 0.045), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(0, 0), QPointF(length * 0.93, 0));
    if (veins) {
        vein.setAlpha(90);
        p.setPen(QPen(vein, std::max<qreal>(0.5, width * 0.025), Qt::SolidLine, Qt::RoundCap));
        QPainterPath side;
        for (int i = 1; i <= 5; ++i) {
            const qreal x = length * (0.1 + 0.14 * i);
            const qreal reach = width * 0.42 * (1.0 - x / length * 0.6);
            side.moveTo(x - reach * 0.4, 0);
            side.quadTo(QPointF(x, -reach * 0.5), QPointF(x + reach * 0.5, -reach));
            side.moveTo(x - reach * 0.4, 0);
            side.quadTo(QPointF(x, reach * 0.5), QPointF(x + reach * 0.5, reach));
        }
        p.drawPath(side);
    }
}

void paintStart(QPainter& p) {
    std::mt19937 rng(20240611u);
    std::uniform_real_distribution<qreal> unit(0.0, 1.0);

    // The far foliage: a deep green wash, brighter where the sun comes in.
    QLinearGradient sky(0, 0, kStartWidth * 0.55, kStartHeight);
    sky.setColorAt(0.0, QColor(0x9c, 0xd8, 0x52));
    sky.setColorAt(0.3, QColor(0x4c, 0x9a, 0x34));
    sky.setColorAt(0.62, QColor(0x1c, 0x54, 0x1e));
    sky.setColorAt(1.0, QColor(0x0c, 0x30, 0x12));
    p.fillRect(QRectF(0, 0, kStartWidth, kStartHeight), sky);

    // Out-of-focus light through the leaves.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 16; ++i) {
        const QPointF c(unit(rng) * kStartWidth, unit(rng) * kStartHeight * 0.75);
        const qreal r = 8 + unit(rng) * 22;
        const qreal light = sunlight(c);
        QRadialGradient bokeh(c, r);
        bokeh.setColorAt(0.0, QColor(240, 255, 190, static_cast<int>(40 + 90 * light)));
        bokeh.setColorAt(0.7, QColor(220, 250, 160, static_cast<int>(20 + 50 * light)));
        bokeh.setColorAt(1.0, QColor(220, 250, 160, 0));
        p.setBrush(bokeh);
        p.drawEllipse(c, r, r);
    }

    // Back leaves, blurred by distance: flat, translucent and gathered by
    // shade into a few paths.
    const std::array<QColor, 4> far{QColor(0x16, 0x4a, 0x1a, 200), QColor(0x2a, 0x6e, 0x28, 190),
                                    QColor(0x4e, 0x96, 0x34, 170), QColor(0x8c, 0xc8, 0x4a, 150)};
    std::array<QPainterPath, 4> farPaths;
    for (auto& path : farPaths)
        path.setFillRule(Qt::WindingFill);
    for (int i = 0; i < 90; ++i) {
        const QPointF base(unit(rng) * (kStartWidth + 40) - 20, unit(rng) * (kStartHeight + 40) - 20);
        const qreal light = sunlight(base) * 0.8 + unit(rng) * 0.3;
        const int shade = std::clamp(static_cast<int>(light * 4), 0, 3);
        addLeaf(farPaths[static_cast<std::size_t>(shade)], base, unit(rng) * 2 * M_PI, 26 + unit(rng) * 22,
                12 + unit(rng) * 9);
    }
    for (std::size_t i = 0; i < far.size(); ++i)
        p.fillPath(farPaths[i], far[i]);

    // Middle leaves, shaded and veined, in many greens.
    const QColor shadowGreen(0x1e, 0x5a, 0x22);
    const QColor sunGreen(0x9c, 0xd6, 0x3c);
    const QColor yellowGreen(0xc8, 0xe8, 0x5a);
    for (int i = 0; i < 34; ++i) {
        const QPointF base(unit(rng) * (kStartWidth + 30) - 15, unit(rng) * (kStartHeight + 30) - 15);
        const qreal light = sunlight(base);
        QColor colour = mixed(shadowGreen, sunGreen, light * 0.9 + unit(rng) * 0.25);
        if (light > 0.75 && unit(rng) < 0.4)
            colour = mixed(colour, yellowGreen, 0.6);
        litLeaf(p, base, unit(rng) * 360, 34 + unit(rng) * 26, 17 + unit(rng) * 10, colour, true);
    }

    // Shafts of sunlight falling from the upper left.
    {
        PainterScope rays(p);
        p.setCompositionMode(QPainter::CompositionMode_Plus);
        const QPointF sun(70, -70);
        const std::array<qreal, 5> angles{38, 47, 55, 64, 74};
        const std::array<qreal, 5> widths{5, 9, 4, 7, 5};
        for (std::size_t i = 0; i < angles.size(); ++i) {
            const qreal a = angles[i] * M_PI / 180;
            const qreal spread = widths[i] * M_PI / 180 / 2;
            QPolygonF ray;
            ray << sun << sun + QPointF(std::cos(a - spread), std::sin(a - spread)) * 480
                << sun + QPointF(std::cos(a + spread), std::sin(a + spread)) * 480;
            QLinearGradient fade(sun, sun + QPointF(std::cos(a), std::sin(a)) * 330);
            fade.setColorAt(0.0, QColor(60, 60, 30, 0));
            fade.setColorAt(0.25, QColor(60, 60, 30, 60));
            fade.setColorAt(1.0, QColor(60, 60, 30, 0));
            p.setBrush(fade);
            p.drawPolygon(ray);
        }
    }

    // Front leaves in the lower corners, large and in shade, which frame the
    // picture and keep the lower part calm.
    const QColor deep(0x0f, 0x3c, 0x16);
    litLeaf(p, QPointF(-12, 330), -38, 120, 52, deep, true);
    litLeaf(p, QPointF(70, 336), -72, 86, 40, deep.lighter(115), true);
    litLeaf(p, QPointF(400, 340), -140, 110, 48, deep.lighter(108), true);
    litLeaf(p, QPointF(400, 150), 170, 70, 32, QColor(0x3c, 0x86, 0x2c), true);

    // Settle the middle a little so the welcome words read clearly.
    QRadialGradient calm(QPointF(196, 205), 1);
    calm.setColorAt(0.0, QColor(0x06, 0x20, 0x0a, 130));
    calm.setColorAt(1.0, QColor(0x06, 0x20, 0x0a, 0));
    {
        PainterScope settle(p);
        p.translate(196, 205);
        p.scale(175, 80);
        p.translate(-196, -205);
        p.setPen(Qt::NoPen);
        p.setBrush(calm);
        p.drawEllipse(QPointF(196, 205), 1, 1);
    }
    QRadialGradient corner(QPointF(30, 310), 70);
    corner.setColorAt(0.0, QColor(0x04, 0x18, 0x06, 140));
    corner.setColorAt(1.0, QColor(0x04, 0x18, 0x06, 0));
    p.setBrush(corner);
    p.drawEllipse(QPointF(30, 310), 70, 70);

    outlinedTitle(p, kTitle, chineseFont(66), QRectF(45, 18, 300, 84), QColor(0xff, 0xf1, 0x76),
                  QColor(0xff, 0xb3, 0x00), QColor(0x3e, 0x22, 0x04), 5.0, QPointF(2.5, 3.5));
}

// ---------------------------------------------------------------------------
// The main menu: a clipped hedge of small leaves, dark in its depths and
// bright where the outermost leaves catch the light.

constexpr qreal kMenuWidth = 392;
constexpr qreal kMenuHeight = 302;

void paintHedge(QPainter& p) {
    std::mt19937 rng(7771u);
    std::uniform_real_distribution<qreal> unit(0.0, 1.0);

    QLinearGradient depth(0, 0, 0, kMenuHeight);
    depth.setColorAt(0.0, QColor(0x1c, 0x4c, 0x1a));
    depth.setColorAt(1.0, QColor(0x0c, 0x2a, 0x0e));
    p.fillRect(QRectF(0, 0, kMenuWidth, kMenuHeight), depth);

    // Layers from the depths outwards; each gets lighter and holds fewer
    // leaves, so deeper leaves show through the gaps as shade.
    struct Layer {
        int leaves;
        std::array<QColor, 3> shades;
        qreal size;
    };
    const std::array<Layer, 5> layers{{
        {520, {QColor(0x12, 0x3a, 0x14), QColor(0x18, 0x46, 0x18), QColor(0x1e, 0x52, 0x1c)}, 1.0},
        {420, {QColor(0x23, 0x5c, 0x20), QColor(0x2a, 0x69, 0x24), QColor(0x31, 0x74, 0x28)}, 1.0},
        {340, {QColor(0x38, 0x80, 0x2c), QColor(0x42, 0x8e, 0x30), QColor(0x4b, 0x98, 0x34)}, 0.95},
        {230, {QColor(0x58, 0xa6, 0x38), QColor(0x67, 0xb4, 0x3c), QColor(0x74, 0xbd, 0x42)}, 0.9},
        {110, {QColor(0x8a, 0xcc, 0x4c), QColor(0xa0, 0xd8, 0x56), QColor(0xb6, 0xe2, 0x62)}, 0.85},
    }};
    QPainterPath veins;
    for (std::size_t layer = 0; layer < layers.size(); ++layer) {
        const Layer& l = layers[layer];
        std::array<QPainterPath, 3> paths;
        for (auto& path : paths)
            path.setFillRule(Qt::WindingFill);
        for (int i = 0; i < l.leaves; ++i) {
            const QPointF base(unit(rng) * (kMenuWidth + 20) - 10, unit(rng) * (kMenuHeight + 20) - 10);
            // The light comes from above: the upper leaves of each layer take
            // the lighter shades more often.
            const qreal light = unit(rng) * 0.8 + (1.0 - base.y() / kMenuHeight) * 0.45;
            const auto shade = static_cast<std::size_t>(std::clamp(static_cast<int>(light * 2.4), 0, 2));
            const qreal angle = unit(rng) * 2 * M_PI;
            const qreal length = (11 + unit(rng) * 8) * l.size;
            const qreal width = length * (0.46 + unit(rng) * 0.12);
            addLeaf(paths[shade], base, angle, length, width);
            if (layer >= 3) {
                veins.moveTo(base);
                veins.lineTo(base + QPointF(std::cos(angle), std::sin(angle)) * length * 0.85);
            }
        }
        for (std::size_t s = 0; s < paths.size(); ++s)
            p.fillPath(paths[s], l.shades[s]);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xe4, 0xf6, 0xa8, 110), 0.7, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(veins);

    // The sun from the upper left, and shade gathering at the foot.
    QLinearGradient light(0, 0, kMenuWidth * 0.4, kMenuHeight);
    light.setColorAt(0.0, QColor(255, 250, 200, 60));
    light.setColorAt(0.5, QColor(255, 250, 200, 0));
    light.setColorAt(0.8, QColor(0, 20, 0, 0));
    light.setColorAt(1.0, QColor(0, 20, 0, 70));
    p.fillRect(QRectF(0, 0, kMenuWidth, kMenuHeight), light);

    outlinedTitle(p, kTitle, chineseFont(50), QRectF(84, 6, 250, 56), QColor(0xff, 0xf1, 0x76),
                  QColor(0xff, 0xb3, 0x00), QColor(0x2e, 0x1a, 0x02), 4.5, QPointF(2, 3));
}

// ---------------------------------------------------------------------------
// The sub-menus: plain-woven cloth in blue-violet. The weave is computed for
// each device pixel, so it has the same thread size in every window and at
// every scale instead of being stretched with the window.

constexpr qreal kThread = 3.0;  // design pixels from one thread to the next

void paintCloth(QPainter& p, QSizeF size) {
    const QTransform toDevice = p.deviceTransform();
    const QRectF deviceRect = toDevice.mapRect(QRectF(QPointF(0, 0), size));
    const int w = std::max(1, static_cast<int>(std::ceil(deviceRect.width() - 1e-6)));
    const int h = std::max(1, static_cast<int>(std::ceil(deviceRect.height() - 1e-6)));
    const float perX = static_cast<float>(size.width() / w);  // design pixels per device pixel
    const float perY = static_cast<float>(size.height() / h);

    QImage cloth(w, h, QImage::Format_ARGB32_Premultiplied);
    const float thread = static_cast<float>(kThread);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(cloth.scanLine(y));
        const float fy = (static_cast<float>(y) + 0.5f) * perY;
        const float rowF = fy / thread;
        const auto row = static_cast<std::int32_t>(std::floor(rowF));
        const float across = rowF - static_cast<float>(row);  // 0..1 across a weft thread
        const float weftTone = hashUnit(row, 0, 17u);
        for (int x = 0; x < w; ++x) {
            const float fx = (static_cast<float>(x) + 0.5f) * perX;
            const float colF = fx / thread;
            const auto col = static_cast<std::int32_t>(std::floor(colF));
            const float along = colF - static_cast<float>(col);  // 0..1 across a warp thread
            const float warpTone = hashUnit(col, 0, 29u);

            // In a plain weave the warp lies on top where row and column
            // have the same parity, the weft elsewhere. The thread on top is
            // rounded: bright along its middle, darker towards its edges.
            const bool warpOnTop = ((row + col) & 1) == 0;
            const float t = warpOnTop ? along : across;
            const float roundness = 1.0f - 4.0f * (t - 0.5f) * (t - 0.5f);
            float shade = 0.55f + 0.45f * roundness;

            // Warp and weft are dyed slightly apart, which gives the cloth
            // its shimmer; each thread varies a little in thickness and dye.
            float r, g, b;
            if (warpOnTop) {
                r = 0.36f + 0.05f * warpTone;
                g = 0.33f + 0.04f * warpTone;
                b = 0.80f + 0.06f * warpTone;
            } else {
                r = 0.44f + 0.05f * weftTone;
                g = 0.30f + 0.04f * weftTone;
                b = 0.78f + 0.05f * weftTone;
            }
            // Soft blotches of wear and a fine grain of fibres.
            const float blotch = valueNoise(fx / 38.0f, fy / 38.0f, 5u) * 0.16f - 0.08f;
            const float grain = hashUnit(static_cast<std::int32_t>(fx * 2.0f), static_cast<std::int32_t>(fy * 2.0f), 3u) *
                                    0.10f -
                                0.05f;
            shade += blotch + grain;
            const auto channel = [shade](float c) {
                return static_cast<int>(std::clamp(c * shade, 0.0f, 1.0f) * 255.0f + 0.5f);
            };
            line[x] = qRgb(channel(r), channel(g), channel(b));
        }
    }
    p.drawImage(QRectF(QPointF(0, 0), size), cloth);

    // A gentle light from the top, so the cloth does not look flat.
    QLinearGradient sheen(0, 0, 0, size.height());
    sheen.setColorAt(0.0, QColor(255, 255, 255, 28));
    sheen.setColorAt(0.5, QColor(255, 255, 255, 0));
    sheen.setColorAt(1.0, QColor(0, 0, 40, 50));
    p.fillRect(QRectF(QPointF(0, 0), size), sheen);
}

}  // namespace

void startBackground(QPainter& p, QSizeF size) {
    PainterScope scope(p);
    smooth(p);
    fitDesign(p, size, kStartWidth, kStartHeight);
    p.setClipRect(QRectF(0, 0, kStartWidth, kStartHeight));
    paintStart(p);
}

void menuBackground(QPainter& p, QSizeF size) {
    PainterScope scope(p);
    smooth(p);
    fitDesign(p, size, kMenuWidth, kMenuHeight);
    p.setClipRect(QRectF(0, 0, kMenuWidth, kMenuHeight));
    paintHedge(p);
}

void clothBackground(QPainter& p, QSizeF size) {
    PainterScope scope(p);
    smooth(p);
    paintCloth(p, size);
}

}  // namespace art::painters
