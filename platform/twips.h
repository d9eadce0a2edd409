#pragma once

#include <QRect>
#include <QRectF>
#include <cmath>

// Layouts are measured in twips; the screen in pixels. Only the forms layer
// turns one into the other.
namespace twips {

inline constexpr double kPerPixel = 15.0;

inline int toPixels(double twips, double scale) {
    return static_cast<int>(std::lround(twips / kPerPixel * scale));
}

// A rectangle in twips as pixels, with edges rounded so that neighbouring
// controls keep touching at any scale.
inline QRect toPixels(const QRectF& r, double scale, QPointF origin = {}) {
    const int left = static_cast<int>(std::lround(origin.x() + r.left() / kPerPixel * scale));
    const int top = static_cast<int>(std::lround(origin.y() + r.top() / kPerPixel * scale));
    const int right = static_cast<int>(std::lround(origin.x() + (r.left() + r.width()) / kPerPixel * scale));
    const int bottom = static_cast<int>(std::lround(origin.y() + (r.top() + r.height()) / kPerPixel * scale));
    return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

inline double fromPixels(double pixels, double scale) { return pixels * kPerPixel / scale; }

}  // namespace twips
