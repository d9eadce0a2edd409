// The calm sea behind the two panels of `compare`. The panels cover its
// middle, so what shows is a band of sky above them, where the yellow
// question stands, the horizon at the sides, and open water below them,
// where the yellow feedback and the buttons are. Sky and water are kept a
// rich blue under those texts so that yellow reads well on them.

#include <QLinearGradient>
#include <QPen>
#include <QRadialGradient>
#include <algorithm>

#include "assets/art/comparingpainters.h"
#include "assets/art/paintkit.h"

namespace art::painters {

namespace {

using namespace kit;

constexpr qreal kWidth = 485;
constexpr qreal kHeight = 426;
constexpr qreal kHorizon = 104;

// The sky over the whole width of `whole`; above the picture's own top (a
// window taller than the sea's design) it deepens on, with more high streaks.
void sky(QPainter& p, const QRectF& whole) {
    const qreal top = std::min<qreal>(0, whole.top());
    const auto at = [top](qreal y) { return (y - top) / (kHorizon - top); };
    QLinearGradient g(0, top, 0, kHorizon);
    if (top < 0)
        g.setColorAt(0.0, QColor(0x0a, 0x34, 0x80));
    g.setColorAt(at(0), QColor(0x14, 0x4f, 0xa8));
    g.setColorAt(at(0.55 * kHorizon), QColor(0x2a, 0x74, 0xc6));
    g.setColorAt(at(0.9 * kHorizon), QColor(0x78, 0xb4, 0xe6));
    g.setColorAt(1.0, QColor(0xb8, 0xdc, 0xf4));
    p.fillRect(QRectF(whole.left(), top, whole.width(), kHorizon - top), g);

    // Thin high streaks of cloud, faint enough not to trouble the words.
    const qreal more = whole.width() / kWidth;
    Scatter rng(11);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < static_cast<int>(9 * more); ++i) {
        const QPointF c(rng.between(whole.left(), whole.right()), rng.between(10, 60));
        const qreal rx = rng.between(30, 70);
        softSpot(p, c, rx, rx * 0.08, QColor(255, 255, 255, 46), QColor(255, 255, 255, 20));
    }
    // A low bank of cloud resting on the horizon.
    for (int i = 0; i < static_cast<int>(14 * more); ++i) {
        const QPointF c(rng.between(whole.left() - 20, whole.right() + 20), kHorizon - rng.between(2, 9));
        const qreal r = rng.between(10, 22);
        softSpot(p, c, r * 1.6, r * 0.55, QColor(255, 255, 255, 150), QColor(240, 248, 255, 70));
    }
    if (top >= 0)
        return;
    Scatter high(13);
    for (int i = 0; i < static_cast<int>(whole.width() * -top / 600); ++i) {
        const QPointF c(high.between(whole.left(), whole.right()), high.between(top, 0));
        const qreal rx = high.between(30, 70);
        softSpot(p, c, rx, rx * 0.08, QColor(255, 255, 255, 46), QColor(255, 255, 255, 20));
    }
}

// A far headland on the left and a small island on the right, blue-grey
// with distance.
void land(QPainter& p) {
    QPainterPath headland(QPointF(-2, kHorizon));
    headland.lineTo(QPointF(-2, kHorizon - 12));
    headland.cubicTo(QPointF(14, kHorizon - 19), QPointF(30, kHorizon - 17), QPointF(44, kHorizon - 9));
    headland.cubicTo(QPointF(56, kHorizon - 4), QPointF(72, kHorizon - 2), QPointF(90, kHorizon));
    headland.closeSubpath();
    QPainterPath island(QPointF(420, kHorizon));
    island.cubicTo(QPointF(432, kHorizon - 8), QPointF(446, kHorizon - 11), QPointF(458, kHorizon - 7));
    island.cubicTo(QPointF(466, kHorizon - 4), QPointF(474, kHorizon - 2), QPointF(486, kHorizon));
    island.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5d, 0x86, 0xae));
    p.drawPath(headland);
    p.setBrush(QColor(0x6e, 0x95, 0xba));
    p.drawPath(island);
}

void water(QPainter& p, const QRectF& whole) {
    const qreal bottom = std::max(kHeight, whole.bottom());
    QLinearGradient g(0, kHorizon, 0, kHeight);
    g.setColorAt(0.0, QColor(0x4a, 0x9c, 0xd6));
    g.setColorAt(0.08, QColor(0x2c, 0x80, 0xc4));
    g.setColorAt(0.45, QColor(0x17, 0x5f, 0xa8));
    g.setColorAt(1.0, QColor(0x0a, 0x3a, 0x7a));
    p.fillRect(QRectF(whole.left(), kHorizon, whole.width(), bottom - kHorizon), g);
    // A bright line where the sky meets the water.
    p.fillRect(QRectF(whole.left(), kHorizon, whole.width(), 1.2), QColor(0xd8, 0xee, 0xfb, 200));

    // The sky's light lies on the water in a broad soft path below the sun,
    // which stands high behind the panels.
    softSpot(p, QPointF(kWidth * 0.62, kHorizon + 60), 120, 70, QColor(190, 225, 250, 70),
             QColor(150, 200, 240, 30));
}

// The long low swell of a calm sea: soft bands a little lighter and a little
// darker than the water, wider and further apart towards the viewer.
void swell(QPainter& p, const QRectF& whole) {
    PainterScope scope(p);
    p.setRenderHint(QPainter::Antialiasing, false);
    Scatter rng(17);
    const qreal bottom = std::max(kHeight, whole.bottom());
    for (qreal y = kHorizon + 6; y < bottom; ) {
        const qreal depth = std::min(1.0, (y - kHorizon) / (kHeight - kHorizon));
        const qreal band = 2 + 10 * depth;
        QLinearGradient g(0, y, 0, y + band * 2);
        g.setColorAt(0.0, QColor(0x04, 0x24, 0x58, 0));
        g.setColorAt(0.45, QColor(0x04, 0x24, 0x58, 34));
        g.setColorAt(0.55, QColor(0x9c, 0xcc, 0xf0, 22));
        g.setColorAt(1.0, QColor(0x9c, 0xcc, 0xf0, 0));
        p.fillRect(QRectF(whole.left(), y, whole.width(), band * 2), g);
        y += band * 2 + rng.between(1, 3 + 8 * depth);
    }
}

// Ripples: small crests catching the light and the troughs behind them,
// short and close near the horizon and longer and further apart towards the
// viewer. Ripples lie level, so each is laid as thin bars without
// antialiasing, a faint one over its whole length and a stronger one over
// its middle, which tapers its ends: a hundredth of the cost of stroking
// them as curves.
void ripples(QPainter& p, const QRectF& whole) {
    PainterScope scope(p);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor dark(0x06, 0x2c, 0x62, 44), light(0x9c, 0xcc, 0xf0, 40), bright(0xe8, 0xf6, 0xff, 56);
    Scatter rng(29);
    const qreal bottom = std::max(kHeight, whole.bottom());
    for (qreal y = kHorizon + 3; y < bottom; ) {
        const qreal depth = std::min(1.0, (y - kHorizon) / (kHeight - kHorizon));  // 0 far, 1 near
        const qreal length = 4 + 18 * depth;
        const qreal thickness = 0.8 + 0.5 * depth;
        const int count = static_cast<int>((40 - 16 * depth) * whole.width() / kWidth);
        for (int i = 0; i < count; ++i) {
            const qreal l = length * rng.between(0.5, 1.2);
            const qreal x = rng.between(whole.left() - l, whole.right());
            const qreal pick = rng.unit();
            const bool trough = pick >= 0.58;
            const QColor& c = trough ? dark : pick < 0.5 ? light : bright;
            const qreal top = y + rng.between(-1, 1) + (trough ? 1.2 + 1.5 * depth : 0);
            p.fillRect(QRectF(x, top, l, thickness), c);
            p.fillRect(QRectF(x + l * 0.25, top, l * 0.5, thickness), c);
        }
        // Beyond the picture's own foot the ripples crowd in again, as the
        // near water is seen from above.
        y += y < kHeight ? 2 + 8 * depth * depth + rng.between(0, 1.5) : rng.between(1.5, 3.5);
    }
}

// Two gulls gliding in the corners of the sky.
void gulls(QPainter& p) {
    p.setPen(QPen(QColor(0xf4, 0xf8, 0xff), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    auto gull = [&p](QPointF at, qreal span) {
        QPainterPath w(at + QPointF(-span, -span * 0.1));
        w.quadTo(at + QPointF(-span * 0.5, -span * 0.55), at);
        w.quadTo(at + QPointF(span * 0.5, -span * 0.55), at + QPointF(span, -span * 0.1));
        p.drawPath(w);
    };
    gull(QPointF(18, 30), 7);
    gull(QPointF(466, 52), 5.5);
}

}  // namespace

void calmSea(QPainter& p, QSizeF size, QRectF whole) {
    PainterScope scope(p);
    smooth(p);
    whole = fitScene(p, size, kWidth, kHeight, whole);
    sky(p, whole);
    land(p);
    water(p, whole);
    swell(p, whole);
    ripples(p, whole);
    gulls(p);
}

}  // namespace art::painters
