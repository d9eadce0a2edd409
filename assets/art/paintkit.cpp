#include "assets/art/paintkit.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QPen>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/fonts.h"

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
    QFont f;
    f.setFamilies(fonts::families("宋体", true));
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    f.setWeight(QFont::Bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

namespace {

// Working images of the title, kept between calls: on the start-up path,
// fresh large buffers cost more in page faults than the work done in them.
QImage& scratchImage(int slot, QSize size) {
    thread_local std::array<QImage, 2> images;
    QImage& image = images[static_cast<std::size_t>(slot)];
    if (image.width() < size.width() || image.height() < size.height())
        image = QImage(size.expandedTo(image.size()), QImage::Format_ARGB32_Premultiplied);
    return image;
}

// Distances from each pixel of a coverage mask to the shape in it, spread in
// two chamfer passes: a close match to the true distance at a fraction of
// the cost of stroking a complex glyph outline. The field has a border of
// `pad` far-away pixels all round, so lookups near the edges need no checks.
class DistanceField {
public:
    DistanceField(const QImage& mask, int w, int h, int pad)
        : pad_(pad), stride_(w + 2 * pad), dist_(storage()) {
        constexpr float kFar = 1e6f;
        dist_.assign(static_cast<std::size_t>(stride_) * static_cast<std::size_t>(h + 2 * pad), kFar);
        // The forward pass reads the mask as it goes: a pixel the shape
        // covers at least half is at distance 0, one it covers partly lies
        // a fraction of a pixel away.
        constexpr float kStraight = 1.0f;
        constexpr float kDiagonal = 1.4142f;
        for (int y = 0; y < h; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
            float* here = row(y);
            const float* above = here - stride_;
            for (int x = 0; x < w; ++x) {
                const int alpha = qAlpha(line[x]);
                const float own = alpha > 0 ? std::max(0.0f, 0.5f - static_cast<float>(alpha) * (1.0f / 255.0f)) : kFar;
                const float a = std::min(here[x - 1], above[x]) + kStraight;
                const float b = std::min(above[x - 1], above[x + 1]) + kDiagonal;
                here[x] = std::min(own, std::min(a, b));
            }
        }
        for (int y = h - 1; y >= 0; --y) {
            float* here = row(y);
            const float* below = here + stride_;
            for (int x = w - 1; x >= 0; --x) {
                const float a = std::min(here[x + 1], below[x]) + kStraight;
                const float b = std::min(below[x - 1], below[x + 1]) + kDiagonal;
                here[x] = std::min(here[x], std::min(a, b));
            }
        }
    }

    // The first pixel of row y; x may run from -pad to w + pad - 1.
    const float* row(int y) const { return dist_.data() + static_cast<std::ptrdiff_t>(y + pad_) * stride_ + pad_; }

private:
    float* row(int y) { return dist_.data() + static_cast<std::ptrdiff_t>(y + pad_) * stride_ + pad_; }

    // The field's memory is kept between titles; large fresh buffers cost
    // more in page faults than the work done in them.
    static std::vector<float>& storage() {
        thread_local std::vector<float> kept;
        return kept;
    }

    int pad_;
    int stride_;
    std::vector<float>& dist_;
};

}  // namespace

void outlinedTitle(QPainter& p, const QString& text, const QFont& font, const QRectF& box, QColor top,
                   QColor bottom, QColor outline, qreal outlineWidth, QPointF shadowOffset) {
    QPainterPath path;
    path.addText(QPointF(0, 0), font, text);
    path.translate(box.center() - path.boundingRect().center());
    const QRectF bounds = path.boundingRect();

    // Stroking the outline of large Chinese glyphs is slow, and this title is
    // on the way to the first window. So the letters are filled into a mask
    // at the output's own resolution, and the outline and its shadow are
    // grown from that mask by a distance field.
    const QTransform toDevice = p.deviceTransform();
    const qreal deviceScale = std::sqrt(std::abs(toDevice.determinant()));
    const QPoint shift = (toDevice.map(shadowOffset) - toDevice.map(QPointF(0, 0))).toPoint();
    const qreal margin = outlineWidth + 2;
    const QRect area = toDevice.mapRect(bounds.adjusted(-margin, -margin, margin, margin)).toAlignedRect();
    const QRect canvas = area.adjusted(std::min(0, shift.x()), std::min(0, shift.y()), std::max(0, shift.x()),
                                       std::max(0, shift.y()));
    const int w = canvas.width();
    const int h = canvas.height();
    QImage& mask = scratchImage(0, canvas.size());
    for (int y = 0; y < h; ++y)
        std::memset(mask.scanLine(y), 0, static_cast<std::size_t>(w) * sizeof(QRgb));
    {
        QPainter m(&mask);
        m.setRenderHint(QPainter::Antialiasing);
        m.setTransform(toDevice * QTransform::fromTranslate(-canvas.x(), -canvas.y()));
        m.fillPath(path, Qt::black);
    }
    const int pad = 1 + std::max(std::abs(shift.x()), std::abs(shift.y()));
    const DistanceField dist(mask, w, h, pad);

    // How far the outline reaches beyond the letters, in device pixels.
    const float radius = static_cast<float>(outlineWidth / 2 * deviceScale);

    // The letters' fill runs from `top` (a little lighter at the very top)
    // to `bottom`, one colour per row of pixels.
    const qreal textTop = toDevice.map(bounds.topLeft()).y() - canvas.y();
    const qreal textBottom = toDevice.map(bounds.bottomLeft()).y() - canvas.y();
    const QColor topLight = top.lighter(112);
    std::vector<std::array<float, 3>> rowColour(static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        const qreal t = std::clamp((y + 0.5 - textTop) / std::max<qreal>(1.0, textBottom - textTop), 0.0, 1.0);
        const QColor from = t < 0.45 ? topLight : top;
        const QColor to = t < 0.45 ? top : bottom;
        const float u = static_cast<float>(t < 0.45 ? t / 0.45 : (t - 0.45) / 0.55);
        rowColour[static_cast<std::size_t>(y)] = {from.redF() + (to.redF() - from.redF()) * u,
                                                  from.greenF() + (to.greenF() - from.greenF()) * u,
                                                  from.blueF() + (to.blueF() - from.blueF()) * u};
    }

    // Premultiplied channels of the outline. Its shadow is the outlined
    // letters again, shifted and in the same colour at half strength.
    const std::array<float, 4> ink{outline.redF() * outline.alphaF(), outline.greenF() * outline.alphaF(),
                                   outline.blueF() * outline.alphaF(), outline.alphaF()};
    constexpr float kShadowStrength = 0.47f;
    QImage& title = scratchImage(1, canvas.size());
    const float reach = radius + 0.5f;
    const auto byte = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(title.scanLine(y));
        const auto* letters = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        const std::array<float, 3>& fill = rowColour[static_cast<std::size_t>(y)];
        const QRgb solid = qRgb(byte(fill[0]), byte(fill[1]), byte(fill[2]));
        const float* near = dist.row(y);
        const float* shadowed = dist.row(y - shift.y()) - shift.x();
        for (int x = 0; x < w; ++x) {
            const int letterAlpha = qAlpha(letters[x]);
            if (letterAlpha == 255) {
                line[x] = solid;
                continue;
            }
            // The outline over its shadow: both are the same ink, so their
            // coverages add up the way "over" composition does.
            const float own = reach - near[x];
            float ring = 1.0f;
            if (own < 1.0f) {
                const float below = std::clamp(reach - shadowed[x], 0.0f, 1.0f) * kShadowStrength;
                const float outlined = std::max(own, 0.0f);
                ring = outlined + below * (1.0f - outlined * ink[3]);
            }
            if (ring <= 0.0f && letterAlpha == 0) {
                line[x] = 0;
                continue;
            }
            // The opaque letters over the ring.
            const float letter = static_cast<float>(letterAlpha) * (1.0f / 255.0f);
            const float under = ring * (1.0f - letter);
            line[x] = qRgba(byte(fill[0] * letter + ink[0] * under), byte(fill[1] * letter + ink[1] * under),
                            byte(fill[2] * letter + ink[2] * under), byte(letter + ink[3] * under));
        }
    }
    drawDevicePixels(p, canvas.topLeft(), title, QRect(0, 0, w, h));
}

void drawDevicePixels(QPainter& p, QPoint deviceTopLeft, const QImage& image, const QRect& source) {
    PainterScope scope(p);
    // Undo the world transform and the device's own scaling, which is what
    // the device transform holds beyond the world transform.
    const QTransform deviceOwn = p.worldTransform().inverted() * p.deviceTransform();
    p.setWorldTransform(deviceOwn.inverted());
    p.drawImage(deviceTopLeft, image, source);
}

QSize deviceSize(const QPainter& p, QSizeF size) { return deviceSize(p, QRectF(QPointF(0, 0), size)); }

QSize deviceSize(const QPainter& p, const QRectF& area) {
    const QRectF device = p.deviceTransform().mapRect(area);
    return {std::max(1, static_cast<int>(std::lround(device.width()))),
            std::max(1, static_cast<int>(std::lround(device.height())))};
}

void fillDeviceRows(QPainter& p, QSizeF size, const std::function<void(int y, QRgb* line)>& row) {
    fillDeviceRows(p, QRectF(QPointF(0, 0), size), row);
}

void fillDeviceRows(QPainter& p, const QRectF& area, const std::function<void(int y, QRgb* line)>& row) {
    constexpr int kBand = 32;
    const QSize pixels = deviceSize(p, area);
    const QPointF corner = p.deviceTransform().map(area.topLeft());
    const QPoint topLeft(static_cast<int>(std::lround(corner.x())), static_cast<int>(std::lround(corner.y())));
    QImage band(pixels.width(), std::min(kBand, pixels.height()), QImage::Format_RGB32);
    for (int top = 0; top < pixels.height(); top += band.height()) {
        const int rows = std::min(band.height(), pixels.height() - top);
        for (int y = 0; y < rows; ++y)
            row(top + y, reinterpret_cast<QRgb*>(band.scanLine(y)));
        drawDevicePixels(p, topLeft + QPoint(0, top), band, QRect(0, 0, pixels.width(), rows));
    }
}

QImage deviceCoverage(QPainter& p, const QPainterPath& path, const QRect& deviceArea) {
    QImage coverage(deviceArea.size(), QImage::Format_ARGB32_Premultiplied);
    coverage.fill(0);
    QPainter m(&coverage);
    m.setRenderHint(QPainter::Antialiasing);
    m.setTransform(p.deviceTransform() * QTransform::fromTranslate(-deviceArea.x(), -deviceArea.y()));
    // Opaque fills take the raster engine's fast path.
    m.fillPath(path, Qt::black);
    return coverage;
}

QColor mix(const QColor& a, const QColor& b, qreal t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                            static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

void softSpot(QPainter& p, QPointF centre, qreal rx, qreal ry, const QColor& inner, const QColor& middle) {
    PainterScope scope(p);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.translate(centre);
    p.scale(rx, ry);
    QRadialGradient g(QPointF(0, 0), 1);
    g.setColorAt(0.0, inner);
    g.setColorAt(0.7, middle);
    QColor none = middle;
    none.setAlpha(0);
    g.setColorAt(1.0, none);
    p.fillRect(QRectF(-1, -1, 2, 2), g);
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

float hashUnit(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    std::uint32_t h = seed ^ 0x9E3779B9u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return static_cast<float>(h >> 8) * (1.0f / 16777216.0f);
}

}  // namespace art::kit

namespace art::kit {

QRectF fitScene(QPainter& p, QSizeF size, qreal designWidth, qreal designHeight, QRectF whole) {
    fitDesign(p, size, designWidth, designHeight);
    const qreal sx = designWidth / size.width();
    const qreal sy = designHeight / size.height();
    return QRectF(whole.x() * sx, whole.y() * sy, whole.width() * sx, whole.height() * sy);
}

std::uint32_t Tile::seed(std::uint32_t seed) const {
    if (column == 0 && row == 0)
        return seed;
    return seed ^ (static_cast<std::uint32_t>(column) * 0x9e3779b1u) ^ (static_cast<std::uint32_t>(row) * 0x85ebca77u) ^
           0x27d4eb2fu;
}

namespace {

std::vector<Tile> tiles(const QRectF& whole, qreal width, qreal height, qreal reach, bool rows) {
    const QRectF wanted = whole.adjusted(-reach, -reach, reach, reach);
    const int left = static_cast<int>(std::floor(wanted.left() / width));
    const int right = static_cast<int>(std::ceil(wanted.right() / width)) - 1;
    const int top = rows ? static_cast<int>(std::floor(wanted.top() / height)) : 0;
    const int bottom = rows ? static_cast<int>(std::ceil(wanted.bottom() / height)) - 1 : 0;
    std::vector<Tile> out{Tile{0, 0, QPointF(0, 0)}};
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column)
            if (column != 0 || row != 0)
                out.push_back(Tile{column, row, QPointF(column * width, row * height)});
    return out;
}

}  // namespace

std::vector<Tile> tilesOver(const QRectF& whole, qreal width, qreal height, qreal reach) {
    return tiles(whole, width, height, reach, true);
}

std::vector<Tile> tilesBeside(const QRectF& whole, qreal width, qreal height, qreal reach) {
    return tiles(whole, width, height, reach, false);
}

}  // namespace art::kit
