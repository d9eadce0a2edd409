#include "assets/art/paintkit.h"

#include <QLinearGradient>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace art::kit {

void fitDesign(QPainter& p, QSizeF size, qreal designWidth, qreal designHeight) {
    if (size.width() != designWidth || size.height() != designHeight)
        p.scale(size.width() / designWidth, size.height() / designHeight);
}

void smooth(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
}

void placeInto(QPainter& p, const QRectF& box, qreal designWidth, qreal designHeight) {
    const qreal s = std::min(box.width() / designWidth, box.height() / designHeight);
    p.translate(box.center().x() - designWidth * s / 2, box.center().y() - designHeight * s / 2);
    p.scale(s, s);
}

QFont chineseFont(qreal pixelSize) {
    QFont f(QStringLiteral("Noto Serif CJK SC"));
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    f.setWeight(QFont::Bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

void outlinedTitle(QPainter& p, const QString& text, const QFont& font, const QRectF& box, QColor top,
                   QColor bottom, QColor outline, qreal outlineWidth, QPointF shadowOffset) {
    PainterScope scope(p);
    QPainterPath path;
    path.addText(QPointF(0, 0), font, text);
    path.translate(box.center() - path.boundingRect().center());
    const QRectF bounds = path.boundingRect();

    // The shadow is the outlined shape again, offset and translucent, so the
    // letters seem to float a little above the picture.
    QColor shadow = outline;
    shadow.setAlpha(110);
    p.setPen(QPen(shadow, outlineWidth + 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(shadow);
    p.drawPath(path.translated(shadowOffset));

    p.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);

    QLinearGradient fill(bounds.topLeft(), bounds.bottomLeft());
    fill.setColorAt(0.0, top.lighter(112));
    fill.setColorAt(0.45, top);
    fill.setColorAt(1.0, bottom);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
}

QPainterPath leafShape(qreal length, qreal width, qreal belly) {
    const qreal half = width / 2;
    const qreal at = length * belly;
    QPainterPath path(QPointF(0, 0));
    path.cubicTo(QPointF(at * 0.35, -half * 0.9), QPointF(at, -half * 1.25), QPointF(length * 0.72, -half * 0.78));
    path.quadTo(QPointF(length * 0.9, -half * 0.38), QPointF(length, 0));
    path.quadTo(QPointF(length * 0.9, half * 0.38), QPointF(length * 0.72, half * 0.78));
    path.cubicTo(QPointF(at, half * 1.25), QPointF(at * 0.35, half * 0.9), QPointF(0, 0));
    path.closeSubpath();
    return path;
}

std::uint32_t hash2(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    std::uint32_t h = seed ^ 0x9E3779B9u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

float hashUnit(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    return static_cast<float>(hash2(x, y, seed) >> 8) * (1.0f / 16777216.0f);
}

float valueNoise(float x, float y, std::uint32_t seed) {
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const auto ix = static_cast<std::int32_t>(fx);
    const auto iy = static_cast<std::int32_t>(fy);
    float tx = x - fx;
    float ty = y - fy;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const float a = hashUnit(ix, iy, seed);
    const float b = hashUnit(ix + 1, iy, seed);
    const float c = hashUnit(ix, iy + 1, seed);
    const float d = hashUnit(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

}  // namespace art::kit
