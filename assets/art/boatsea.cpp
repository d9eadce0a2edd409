// The open sea at dusk: a dark blue sky over a band of pale clouds, the water
// rippling towards the front where the waves break; and the rowing boat that
// sails on it, bow to the left, near or further off. The boats are pictures
// of their own, never part of the sea: every boat a child sees is one the
// window counts.
//
// The sea is the window's whole background, so it is built from cheap
// operations: gradients, and wave marks that are short strokes of one opaque
// colour each, smaller and closer together towards the horizon.

#include <QImage>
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

constexpr qreal kSeaWidth = 600;
constexpr qreal kSeaHeight = 398;
constexpr qreal kHorizon = 152;

// Deep blue overhead, paling to a hazy glow along the horizon, where the
// feedback text stands; yellow text reads on the dark part above it. Above
// the picture's own top (a window taller than the sea's design) the sky
// darkens on into the night, where the first stars come out.
void sky(QPainter& p, const QRectF& whole) {
    const qreal top = std::min<qreal>(0, whole.top());
    const auto at = [top](qreal y) { return (y - top) / (kHorizon - top); };
    QLinearGradient g(0, top, 0, kHorizon);
    if (top < 0)
        g.setColorAt(0.0, QColor(0x03, 0x08, 0x1e));
    g.setColorAt(at(0), QColor(0x08, 0x16, 0x42));
    g.setColorAt(at(0.4 * kHorizon), QColor(0x12, 0x2c, 0x6c));
    g.setColorAt(at(0.7 * kHorizon), QColor(0x4a, 0x6f, 0xae));
    g.setColorAt(at(0.9 * kHorizon), QColor(0xa9, 0xbf, 0xdc));
    g.setColorAt(1.0, QColor(0xe4, 0xe2, 0xd8));
    p.fillRect(QRectF(whole.left(), top, whole.width(), kHorizon + 1 - top), g);
    if (top >= 0)
        return;
    PainterScope scope(p);
    p.setPen(Qt::NoPen);
    Scatter rng(1618u);
    const int stars = static_cast<int>(whole.width() * -top / 150);
    for (int i = 0; i < stars; ++i) {
        const QPointF at(rng.between(whole.left(), whole.right()), rng.between(top, 0));
        const int glow = static_cast<int>(rng.between(40, 230));
        p.setBrush(QColor(0xf4, 0xf0, 0xe0, glow));
        const qreal r = rng.between(0.35, 0.75);
        p.drawEllipse(at, r, r);
    }
}

// Soft heaped clouds resting on the horizon, lit from below by the last
// light. Being soft all over, they are painted at a quarter of the output's
// resolution and laid on stretched and smoothed, which costs a fraction of
// painting their gradients at full size.
void clouds(QPainter& p, const QRectF& whole) {
    constexpr qreal kTop = kHorizon - 64;
    const QRectF band(whole.left(), kTop, whole.width(), kHorizon - kTop);
    const QRectF device = p.deviceTransform().mapRect(band);
    QImage soft(std::max(1, static_cast<int>(device.width() / 4)), std::max(1, static_cast<int>(device.height() / 4)),
                QImage::Format_ARGB32_Premultiplied);
    soft.fill(Qt::transparent);
    QPainter c(&soft);
    c.setRenderHint(QPainter::Antialiasing);
    c.scale(soft.width() / band.width(), soft.height() / band.height());
    c.translate(-whole.left(), -kTop);
    c.setPen(Qt::NoPen);
    Scatter rng(4711u);
    const int count = static_cast<int>(26 * whole.width() / kSeaWidth);
    for (int i = 0; i < count; ++i) {
        const qreal x = rng.between(whole.left() - 30, whole.right() + 30);
        const qreal y = rng.between(kHorizon - 34, kHorizon - 6);
        const qreal rx = rng.between(26, 62);
        const qreal ry = rx * rng.between(0.22, 0.36);
        const qreal light = (y - (kHorizon - 40)) / 40;
        QRadialGradient g(QPointF(x, y), rx);
        const QColor core = mix(QColor(0xc4, 0xcf, 0xe6), QColor(0xf4, 0xea, 0xdc), light);
        g.setColorAt(0.0, QColor(core.red(), core.green(), core.blue(), 170));
        g.setColorAt(0.6, QColor(core.red(), core.green(), core.blue(), 90));
        g.setColorAt(1.0, QColor(core.red(), core.green(), core.blue(), 0));
        PainterScope one(c);
        c.translate(x, y);
        c.scale(1, ry / rx);
        c.setBrush(g);
        c.drawEllipse(QPointF(0, 0), rx, rx);
    }
    c.end();
    PainterScope scope(p);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(band, soft);
}

// The water: lighter where it mirrors the sky near the horizon, deepening
// towards the front, down to the foot of the window.
void water(QPainter& p, const QRectF& whole) {
    const qreal bottom = std::max(kSeaHeight, whole.bottom());
    QLinearGradient g(0, kHorizon, 0, kSeaHeight);
    g.setColorAt(0.0, QColor(0x5f, 0x84, 0xa8));
    g.setColorAt(0.08, QColor(0x33, 0x62, 0x8e));
    g.setColorAt(0.45, QColor(0x1d, 0x4d, 0x7a));
    g.setColorAt(1.0, QColor(0x0f, 0x35, 0x5a));
    p.fillRect(QRectF(whole.left(), kHorizon, whole.width(), bottom - kHorizon), g);

    // The glow of the sky laid along the water just below the horizon.
    QLinearGradient glow(0, kHorizon, 0, kHorizon + 26);
    glow.setColorAt(0.0, QColor(0xd8, 0xdc, 0xd8, 150));
    glow.setColorAt(1.0, QColor(0xd8, 0xdc, 0xd8, 0));
    p.fillRect(QRectF(whole.left(), kHorizon, whole.width(), 26), glow);
}

// Ripples: a dark trough under a light crest, each a shallow arch of three
// short strokes. Towards the horizon they shrink and crowd together, which
// gives the sea its depth. They are drawn in bands of distance, each band's
// strokes in one go in one colour and width, with flat ends: a thousand
// separate curved strokes with round ends would cost many times more.
void ripples(QPainter& p, const QRectF& whole) {
    constexpr int kBands = 8;
    std::array<std::vector<QLineF>, kBands> troughs, crests;
    Scatter rng(90210u);
    const int count = static_cast<int>(900 * whole.width() / kSeaWidth);
    for (int i = 0; i < count; ++i) {
        // More ripples near the horizon, where they are small.
        const qreal t = std::pow(rng.unit(), 1.5);
        const qreal y = kHorizon + 2 + t * (kSeaHeight - kHorizon - 2);
        const qreal x = rng.between(whole.left() - 20, whole.right() + 20);
        const qreal length = 4 + 42 * t * rng.between(0.6, 1.3);
        const qreal bow = length * 0.07;
        const auto band = static_cast<std::size_t>(std::min(kBands - 1, static_cast<int>(t * kBands)));
        const qreal drop = 0.5 + 2.0 * t;
        const std::array<QPointF, 4> arc{QPointF(x - length / 2, y), QPointF(x - length / 5, y - bow),
                                         QPointF(x + length / 5, y - bow), QPointF(x + length / 2, y)};
        for (std::size_t k = 0; k + 1 < arc.size(); ++k) {
            crests[band].push_back(QLineF(arc[k], arc[k + 1]));
            troughs[band].push_back(QLineF(arc[k], arc[k + 1]).translated(0, drop));
        }
    }
    PainterScope scope(p);
    const QColor troughFar(0x2c, 0x58, 0x84), troughNear(0x0a, 0x2a, 0x4a);
    const QColor crestFar(0x8c, 0xac, 0xc8), crestNear(0x5e, 0x93, 0xbf);
    for (std::size_t band = 0; band < kBands; ++band) {
        const qreal t = (static_cast<qreal>(band) + 0.5) / kBands;
        const qreal width = 0.5 + 1.8 * t;
        p.setPen(QPen(mix(troughFar, troughNear, t), width, Qt::SolidLine, Qt::FlatCap));
        p.drawLines(troughs[band].data(), static_cast<int>(troughs[band].size()));
        p.setPen(QPen(mix(crestFar, crestNear, t), width * 0.8, Qt::SolidLine, Qt::FlatCap));
        p.drawLines(crests[band].data(), static_cast<int>(crests[band].size()));
    }
}

// The water nearest the viewer, below the picture's own foot: the deepest
// blue, crossed by ripples as large as the nearest of the picture's own.
void nearRipples(QPainter& p, const QRectF& whole) {
    PainterScope scope(p);
    Scatter rng(31337u);
    const QRectF near(whole.left(), kSeaHeight - 8, whole.width(), whole.bottom() - kSeaHeight + 8);
    std::vector<QLineF> troughs, crests;
    const int count = static_cast<int>(near.width() * near.height() / 90);
    for (int i = 0; i < count; ++i) {
        const qreal x = rng.between(near.left() - 20, near.right() + 20);
        const qreal y = rng.between(near.top(), near.bottom());
        const qreal length = 30 + 16 * rng.unit();
        const qreal bow = length * 0.07;
        const std::array<QPointF, 4> arc{QPointF(x - length / 2, y), QPointF(x - length / 5, y - bow),
                                         QPointF(x + length / 5, y - bow), QPointF(x + length / 2, y)};
        for (std::size_t k = 0; k + 1 < arc.size(); ++k) {
            crests.push_back(QLineF(arc[k], arc[k + 1]));
            troughs.push_back(QLineF(arc[k], arc[k + 1]).translated(0, 2.5));
        }
    }
    p.setPen(QPen(QColor(0x0a, 0x2a, 0x4a), 2.2, Qt::SolidLine, Qt::FlatCap));
    p.drawLines(troughs.data(), static_cast<int>(troughs.size()));
    p.setPen(QPen(QColor(0x5e, 0x93, 0xbf), 1.8, Qt::SolidLine, Qt::FlatCap));
    p.drawLines(crests.data(), static_cast<int>(crests.size()));
}

// One line of breaking waves across the picture: a glassy green-blue face
// under a crest of foam, with lace trailing down the face and spray flying
// off the top. The crest breaks in stretches, with smooth water between.
void breakingWave(QPainter& p, const QRectF& whole, qreal crestY, qreal height, std::uint32_t seed) {
    Scatter rng(seed);
    PainterScope scope(p);
    const qreal left = whole.left(), right = whole.right(), more = whole.width() / kSeaWidth;

    // The crest's line rises and falls along the picture.
    const int kPoints = static_cast<int>(std::ceil(25 * more));
    std::vector<QPointF> crest(static_cast<std::size_t>(kPoints));
    const qreal phase = rng.between(0, 2 * kPi);
    for (int i = 0; i < kPoints; ++i) {
        const qreal x = left - 20 + (right - left + 40) * i / (kPoints - 1);
        const qreal y = crestY + std::sin(x / 70 + phase) * height * 0.18 + rng.between(-1.5, 1.5);
        crest[static_cast<std::size_t>(i)] = QPointF(x, y);
    }
    const auto crestAt = [&crest, left, right, kPoints](qreal x) {
        const qreal at = std::clamp((x - left + 20) / (right - left + 40) * (kPoints - 1), 0.0, kPoints - 1.001);
        const auto k = static_cast<int>(at);
        const QPointF a = crest[static_cast<std::size_t>(k)];
        const QPointF b = crest[static_cast<std::size_t>(k + 1)];
        return a.y() + (b.y() - a.y()) * (at - k);
    };
    // How strongly the wave breaks along its length: 0 where it runs smooth.
    const qreal breakPhase = rng.between(0, 2 * kPi);
    const auto breaking = [breakPhase](qreal x) {
        return std::clamp(0.55 + 0.8 * std::sin(x / 48 + breakPhase) * std::sin(x / 131 + 1.7 * breakPhase), 0.0, 1.0);
    };

    QPainterPath face(crest[0]);
    for (int i = 1; i < kPoints; ++i)
        face.lineTo(crest[static_cast<std::size_t>(i)]);
    face.lineTo(right + 20, crestY + height);
    face.lineTo(left - 20, crestY + height);
    face.closeSubpath();
    QLinearGradient g(0, crestY - height * 0.2, 0, crestY + height);
    g.setColorAt(0.0, QColor(0x6a, 0xc2, 0xc0));
    g.setColorAt(0.3, QColor(0x2a, 0x82, 0x9c));
    g.setColorAt(1.0, QColor(0x0e, 0x3c, 0x60));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(face);

    // Lace: curls of thin foam drifting down the face below the broken
    // stretches.
    // Drawn in three bands of depth, fainter further down, each in one go.
    std::array<std::vector<QLineF>, 3> lace;
    for (int i = 0; i < static_cast<int>(160 * more); ++i) {
        const qreal x = rng.between(left - 10, right + 10);
        const qreal strength = breaking(x);
        if (rng.unit() > strength)
            continue;
        const qreal depth = rng.between(0.15, 0.75);
        const qreal y = crestAt(x) + height * depth;
        const qreal length = rng.between(5, 16) * (1.2 - depth);
        const QPointF middle(x, y + rng.between(-1.2, 1.2));
        auto& band = lace[static_cast<std::size_t>(std::min(2.0, (depth - 0.15) / 0.2))];
        band.push_back(QLineF(QPointF(x - length / 2, y), middle));
        band.push_back(QLineF(middle, QPointF(x + length / 2, y + rng.between(-1, 1))));
    }
    for (std::size_t band = 0; band < lace.size(); ++band) {
        p.setPen(QPen(QColor(0xd8, 0xf0, 0xf2, 170 - 50 * static_cast<int>(band)), 0.9, Qt::SolidLine, Qt::RoundCap));
        p.drawLines(lace[band].data(), static_cast<int>(lace[band].size()));
    }

    // The foam: lumps heaped along the broken stretches of the crest, each
    // shaded blue-grey underneath, white on top and brightest where the light
    // catches it.
    p.setPen(Qt::NoPen);
    struct Lump {
        QPointF at;
        qreal r;
    };
    std::vector<Lump> lumps;
    for (int i = 0; i < static_cast<int>(260 * more); ++i) {
        const qreal x = rng.between(left - 10, right + 10);
        const qreal strength = breaking(x);
        if (rng.unit() > strength)
            continue;
        const qreal r = rng.between(1.2, height * 0.2) * (0.5 + 0.6 * strength);
        lumps.push_back({QPointF(x, crestAt(x) - r * rng.between(-0.2, 0.6)), r});
    }
    const std::array<std::pair<QColor, QPointF>, 3> tones{{{QColor(0x8c, 0xae, 0xc2), QPointF(0.15, 0.25)},
                                                          {QColor(0xe6, 0xf0, 0xf4), QPointF(0, 0)},
                                                          {QColor(0xff, 0xff, 0xff), QPointF(-0.25, -0.3)}}};
    for (std::size_t t = 0; t < tones.size(); ++t) {
        p.setBrush(tones[t].first);
        const qreal shrink = 1.0 - 0.28 * static_cast<qreal>(t);
        for (const Lump& lump : lumps)
            p.drawEllipse(lump.at + tones[t].second * lump.r, lump.r * 1.3 * shrink, lump.r * shrink);
    }
    // Spray thrown up over the broken stretches.
    p.setBrush(QColor(0xee, 0xf6, 0xfa));
    for (int i = 0; i < static_cast<int>(90 * more); ++i) {
        const qreal x = rng.between(left, right);
        if (rng.unit() > breaking(x))
            continue;
        const qreal y = crestAt(x) - rng.between(2, height * 0.5);
        const qreal r = rng.between(0.4, 1.1);
        p.drawEllipse(QPointF(x, y), r, r);
    }
}

void paintSea(QPainter& p, const QRectF& whole) {
    sky(p, whole);
    clouds(p, whole);
    water(p, whole);
    ripples(p, whole);
    breakingWave(p, whole, 334, 30, 11u);
    breakingWave(p, whole, 362, 30, 23u);
    breakingWave(p, whole, 388, 22, 37u);
    // Below the picture's own foot (a window taller than the sea's design)
    // the sea rolls on towards the viewer: rippled swell between waves that
    // break now and then.
    if (whole.bottom() > kSeaHeight)
        nearRipples(p, whole);
    std::uint32_t seed = 41u;
    for (qreal crest = 440; crest - 12 < whole.bottom(); crest += 62, seed += 14u)
        breakingWave(p, whole, crest, 24, seed);
}

// ---------------------------------------------------------------------------
// The rowing boat, 90 x 54: a dark, slender wooden boat, bow to the left, a
// rower in a red jacket pulling on the oars, the water breaking white along
// the hull and a short wake behind it. The picture's last two pixels on the
// right stay empty: a sail ends with that strip of one boat still inside the
// window, and there it should show nothing.

void rower(QPainter& p) {
    const QPen outline(QColor(0x2a, 0x14, 0x10), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Body leaning back into the stroke.
    QPainterPath body(QPointF(40, 34));
    body.cubicTo(QPointF(40, 27), QPointF(42.5, 21.5), QPointF(47, 20));
    body.cubicTo(QPointF(51, 19), QPointF(53.5, 22), QPointF(53.5, 26));
    body.lineTo(QPointF(53, 34));
    body.closeSubpath();
    QLinearGradient jacket(40, 20, 54, 34);
    jacket.setColorAt(0, QColor(0xf0, 0x4a, 0x3c));
    jacket.setColorAt(1, QColor(0xa8, 0x1c, 0x1c));
    p.setPen(outline);
    p.setBrush(jacket);
    p.drawPath(body);

    // Head with a straw hat.
    p.setBrush(QColor(0xf2, 0xc2, 0x96));
    p.drawEllipse(QPointF(48, 15.5), 3.6, 3.8);
    // Dark hair at the back of the head, and an eye looking ahead.
    {
        PainterScope hair(p);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2a, 0x1c, 0x16));
        QPainterPath back(QPointF(49.2, 12.4));
        back.quadTo(QPointF(52.4, 13), QPointF(51.6, 17.6));
        back.quadTo(QPointF(50.2, 15.6), QPointF(49.2, 12.4));
        p.drawPath(back);
        p.drawEllipse(QPointF(46.1, 15.3), 0.55, 0.65);
    }
    p.setBrush(QColor(0xe8, 0xc4, 0x5c));
    p.drawEllipse(QRectF(42.5, 11.2, 11, 3.2));
    QPainterPath crown(QPointF(45, 12.6));
    crown.quadTo(QPointF(48, 7.6), QPointF(51, 12.6));
    crown.closeSubpath();
    p.drawPath(crown);

    // Arms reaching forward to the oar handles.
    p.setPen(QPen(QColor(0xb8, 0x28, 0x24), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(47, 23), QPointF(40.5, 27.5));
    p.setPen(QPen(QColor(0xf2, 0xc2, 0x96), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPoint(QPointF(39.6, 28));
}

void paintBoat(QPainter& p) {
    // The shadow of the boat on the water.
    p.setPen(Qt::NoPen);
    QRadialGradient shade(QPointF(46, 44), 42);
    shade.setColorAt(0.0, QColor(0x02, 0x12, 0x26, 120));
    shade.setColorAt(1.0, QColor(0x02, 0x12, 0x26, 0));
    {
        PainterScope flat(p);
        p.translate(46, 44);
        p.scale(1, 0.16);
        p.translate(-46, -44);
        p.setBrush(shade);
        p.drawEllipse(QPointF(46, 44), 42, 42);
    }

    // The far oar, behind the hull, its blade in the water ahead.
    const QPen oarPen(QColor(0x6a, 0x4a, 0x2c), 1.4, Qt::SolidLine, Qt::RoundCap);
    p.setPen(oarPen);
    p.drawLine(QPointF(41, 28), QPointF(22, 44));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5a, 0x3e, 0x24));
    {
        PainterScope blade(p);
        p.translate(21, 45);
        p.rotate(-40);
        p.drawEllipse(QPointF(0, 0), 4.2, 1.6);
    }

    rower(p);

    // The hull: long and low, bow rising to a point on the left.
    QPainterPath hull(QPointF(3, 29));
    hull.cubicTo(QPointF(10, 33), QPointF(20, 34), QPointF(34, 34));
    hull.lineTo(QPointF(74, 34));
    hull.cubicTo(QPointF(80, 34), QPointF(85, 32.5), QPointF(87.5, 30.5));
    hull.cubicTo(QPointF(86.5, 36.5), QPointF(82, 42), QPointF(74, 43.5));
    hull.lineTo(QPointF(30, 43.5));
    hull.cubicTo(QPointF(16, 43.5), QPointF(7, 37), QPointF(3, 29));
    hull.closeSubpath();
    QLinearGradient wood(0, 29, 0, 44);
    wood.setColorAt(0.0, QColor(0x5a, 0x42, 0x34));
    wood.setColorAt(0.35, QColor(0x34, 0x26, 0x22));
    wood.setColorAt(1.0, QColor(0x16, 0x10, 0x12));
    p.setPen(QPen(QColor(0x0c, 0x08, 0x08), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(wood);
    p.drawPath(hull);

    // The gunwale, a lighter strip of wood along the top, and one plank seam.
    QPainterPath rail(QPointF(3.5, 29.3));
    rail.cubicTo(QPointF(10, 33), QPointF(20, 34), QPointF(34, 34));
    rail.lineTo(QPointF(74, 34));
    rail.cubicTo(QPointF(80, 34), QPointF(85, 32.5), QPointF(86.9, 30.8));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xb0, 0x84, 0x58), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(rail);
    QPainterPath seam(QPointF(9, 35));
    seam.cubicTo(QPointF(16, 38.5), QPointF(24, 39), QPointF(32, 39));
    seam.lineTo(QPointF(76, 39));
    seam.quadTo(QPointF(82, 38.5), QPointF(85, 36));
    p.setPen(QPen(QColor(0x52, 0x3c, 0x30), 0.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(seam);

    // The near oar, over the hull, its blade dipping into the water.
    p.setPen(QPen(QColor(0x8c, 0x64, 0x3c), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(40, 28.5), QPointF(17, 48));
    p.setPen(QPen(QColor(0x3a, 0x26, 0x18), 0.6));
    p.setBrush(QColor(0x8c, 0x64, 0x3c));
    {
        PainterScope blade(p);
        p.translate(15.6, 49.2);
        p.rotate(-40);
        p.drawEllipse(QPointF(0, 0), 4.6, 1.8);
    }

    // White water along the waterline, splashes round the oar blade and a
    // wake trailing off to the right.
    p.setPen(QPen(QColor(0xf0, 0xf6, 0xfa, 220), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath foam(QPointF(8, 40.5));
    foam.quadTo(QPointF(16, 45.5), QPointF(30, 45.2));
    foam.lineTo(QPointF(72, 45.2));
    p.drawPath(foam);
    p.setPen(QPen(QColor(0xe2, 0xee, 0xf6, 190), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(76, 45.5), QPointF(87.4, 45.1));
    p.drawLine(QPointF(80, 47.8), QPointF(87.4, 48.4));
    p.drawLine(QPointF(66, 47.6), QPointF(77, 48.2));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf2, 0xf8, 0xfc, 210));
    p.drawEllipse(QPointF(11.5, 51), 3.2, 1.1);
    p.drawEllipse(QPointF(19.5, 51.6), 2.4, 0.9);
}

}  // namespace

void openSea(QPainter& p, QSizeF size, QRectF whole) {
    PainterScope scope(p);
    smooth(p);
    paintSea(p, fitScene(p, size, kSeaWidth, kSeaHeight, whole));
}

void rowingBoat(QPainter& p, QSizeF size) {
    PainterScope scope(p);
    smooth(p);
    fitDesign(p, size, 90, 54);
    paintBoat(p);
}

}  // namespace art::painters
