// Pine twigs seen close up, their needles filling the picture: the ground the
// mushrooms of `comp5` stand on. The middle, where the mushrooms are, is kept
// a calm mid green so that both the dark and the white mushrooms stand out;
// the top, under the yellow words, and the bottom, under the red praise, are
// a shade darker. The far twigs are painted at a quarter of the resolution
// and stretched with smoothing, which blurs them as a camera would; the near
// twigs are sharp. Needles are opaque lines of one colour each: many small
// translucent shapes would cost several times more.

#include <QImage>
#include <QLinearGradient>
#include <QPen>
#include <QTransform>
#include <cmath>
#include <vector>

#include "assets/art/paintkit.h"
#include "assets/art/pineneedles.h"

namespace art::painters {

namespace {

using namespace kit;

constexpr qreal kWidth = 638;
constexpr qreal kHeight = 432;

QColor mix(const QColor& a, const QColor& b, qreal t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// How much light falls on a height of the picture: most in the middle band.
qreal lightAt(qreal y) {
    const qreal d = (y - kHeight * 0.52) / (kHeight * 0.5);
    return std::clamp(1.0 - d * d * 1.1, 0.0, 1.0);
}

struct TwigStyle {
    qreal needleLength, needleWidth, twigWidth, spacing;
    QColor dark, light, bark;
};

// One twig from `from` along a gentle bend, with pairs of needles springing
// forward on both sides of it, longest in the middle of the twig.
void twig(QPainter& p, Scatter& rng, QPointF from, qreal angle, qreal length, const TwigStyle& style) {
    const qreal bend = rng.between(-0.35, 0.35);
    std::vector<QPointF> spine;
    const int steps = std::max(2, static_cast<int>(length / style.spacing));
    for (int i = 0; i <= steps; ++i) {
        const qreal t = static_cast<qreal>(i) / steps;
        const qreal a = angle + bend * t;
        const QPointF prev = spine.empty() ? from : spine.back();
        spine.push_back(i == 0 ? from : prev + QPointF(std::cos(a), std::sin(a)) * (length / steps));
    }
    // The needles first, so the twig lies over their roots.
    for (int i = 1; i < static_cast<int>(spine.size()); ++i) {
        const qreal t = static_cast<qreal>(i) / (spine.size() - 1);
        const QPointF at = spine[static_cast<std::size_t>(i)];
        const QPointF dir = at - spine[static_cast<std::size_t>(i - 1)];
        const qreal a = std::atan2(dir.y(), dir.x());
        const qreal reach = style.needleLength * (0.55 + 0.45 * std::sin(kPi * std::min(1.0, t * 1.15)));
        const qreal lit = lightAt(at.y());
        for (int side : {-1, 1}) {
            for (int n = 0; n < 2; ++n) {
                const qreal spread = rng.between(0.32, 0.7) * side;
                const qreal na = a + spread;
                const qreal len = reach * rng.between(0.8, 1.1);
                const QPointF tip = at + QPointF(std::cos(na), std::sin(na)) * len;
                const QColor colour = mix(style.dark, style.light, lit * 0.75 + rng.between(0.0, 0.35));
                p.setPen(QPen(colour, style.needleWidth, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(at, tip);
            }
        }
    }
    p.setPen(QPen(style.bark, style.twigWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(spine.data(), static_cast<int>(spine.size()));
}

void ground(QPainter& p) {
    QLinearGradient g(0, 0, 0, kHeight);
    g.setColorAt(0.0, QColor(0x1b, 0x45, 0x25));
    g.setColorAt(0.45, QColor(0x2e, 0x68, 0x36));
    g.setColorAt(0.75, QColor(0x27, 0x5c, 0x30));
    g.setColorAt(1.0, QColor(0x12, 0x33, 0x1a));
    p.fillRect(QRectF(0, 0, kWidth, kHeight), g);
}

// A layer of twigs painted at 1/`reduction` of the output's resolution and
// stretched back, the more blurred the farther away it is.
void blurredTwigs(QPainter& p, Scatter& rng, int reduction, int count, const TwigStyle& style, bool withGround) {
    const QRectF device = p.deviceTransform().mapRect(QRectF(0, 0, kWidth, kHeight));
    QImage layer(std::max(1, static_cast<int>(device.width() / reduction)),
                 std::max(1, static_cast<int>(device.height() / reduction)), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter h(&layer);
    h.setRenderHint(QPainter::Antialiasing);
    h.scale(layer.width() / kWidth, layer.height() / kHeight);
    if (withGround)
        ground(h);
    for (int i = 0; i < count; ++i) {
        const QPointF from(rng.between(-80, kWidth + 40), rng.between(-30, kHeight + 30));
        const qreal angle = rng.between(0, 2 * kPi);
        twig(h, rng, from, angle, rng.between(110, 220), style);
    }
    h.end();
    p.drawImage(QRectF(0, 0, kWidth, kHeight), layer);
}

void nearTwigs(QPainter& p, Scatter& rng) {
    const TwigStyle near{44, 1.5, 2.2, 6.5, QColor(0x2c, 0x66, 0x32), QColor(0xa4, 0xd6, 0x6c),
                         QColor(0x6a, 0x58, 0x2e)};
    for (int i = 0; i < 12; ++i) {
        const qreal y = (i + rng.between(0.1, 0.9)) * kHeight / 12;
        const bool fromLeft = i % 2 == 0;
        const QPointF from(fromLeft ? rng.between(-60, kWidth * 0.45) : rng.between(kWidth * 0.55, kWidth + 60), y);
        const qreal angle = (fromLeft ? 0 : kPi) + rng.between(-0.6, 0.6);
        twig(p, rng, from, angle, rng.between(150, 250), near);
    }
}

// Shade over the top and the bottom, where the words stand.
void shade(QPainter& p) {
    QLinearGradient g(0, 0, 0, kHeight);
    g.setColorAt(0.0, QColor(0x08, 0x1e, 0x0e, 120));
    g.setColorAt(0.2, QColor(0x08, 0x1e, 0x0e, 0));
    g.setColorAt(0.72, QColor(0x08, 0x1e, 0x0e, 0));
    g.setColorAt(1.0, QColor(0x08, 0x1e, 0x0e, 150));
    p.fillRect(QRectF(0, 0, kWidth, kHeight), g);
}

}  // namespace

void pineNeedles(QPainter& p, QSizeF size) {
    PainterScope scope(p);
    smooth(p);
    fitDesign(p, size, kWidth, kHeight);
    p.setClipRect(QRectF(0, 0, kWidth, kHeight));
    Scatter rng(20240918u);
    const TwigStyle far{40, 3.2, 2.0, 7, QColor(0x1c, 0x48, 0x26), QColor(0x44, 0x80, 0x42), QColor(0x24, 0x4e, 0x2a)};
    const TwigStyle middle{42, 2.2, 2.8, 6.5, QColor(0x22, 0x58, 0x2c), QColor(0x6c, 0xa8, 0x52),
                           QColor(0x4a, 0x46, 0x26)};
    blurredTwigs(p, rng, 4, 60, far, true);
    blurredTwigs(p, rng, 2, 26, middle, false);
    nearTwigs(p, rng);
    shade(p);
}

}  // namespace art::painters
