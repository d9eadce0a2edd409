#pragma once

// Small drawing helpers shared by the painters of the program's pictures, and
// the apple, the one piece that several pictures are composed of.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <cstdint>

namespace art::kit {

// Saves the painter on construction and restores it on destruction, so no
// painter leaves its pen, brush, clip or transform behind for the caller.
class PainterScope {
public:
    explicit PainterScope(QPainter& p) : p_(p) { p_.save(); }
    ~PainterScope() { p_.restore(); }
    PainterScope(const PainterScope&) = delete;
    PainterScope& operator=(const PainterScope&) = delete;

private:
    QPainter& p_;
};

// Every painter draws in its own design pixels; when a picture is asked for
// at another size, this stretches the design to fill it.
void fitDesign(QPainter& p, QSizeF size, qreal designWidth, qreal designHeight);

// Turns on the render hints every picture wants.
void smooth(QPainter& p);

// Maps `design` (a rectangle of the given aspect) into `box`, keeping its
// proportions and centring it, so a shared piece can be placed anywhere.
void placeInto(QPainter& p, const QRectF& box, qreal designWidth, qreal designHeight);

// A bold Simplified Chinese font; the family is named outright so that
// Chinese text never falls back to the Japanese glyph variants.
QFont chineseFont(qreal pixelSize);

// Draws `text` centred in `box`, filled with a vertical gradient from `top`
// to `bottom`, ringed by a dark outline and resting on a soft drop shadow, so
// it reads on any busy picture.
void outlinedTitle(QPainter& p, const QString& text, const QFont& font, const QRectF& box, QColor top,
                   QColor bottom, QColor outline, qreal outlineWidth, QPointF shadowOffset);

// A leaf lying along the x axis from its base at the origin to its tip at
// (length, 0), `width` across at its widest point. `belly` (0..1) sets where
// along the leaf that widest point lies.
QPainterPath leafShape(qreal length, qreal width, qreal belly = 0.42);

// Deterministic integer hashing, used for the textures that are computed
// pixel by pixel: the same coordinates always give the same value.
std::uint32_t hash2(std::int32_t x, std::int32_t y, std::uint32_t seed);
// A value in [0, 1) from the hash above.
float hashUnit(std::int32_t x, std::int32_t y, std::uint32_t seed);
// Smooth value noise in [0, 1) at `(x, y)`, with one lattice cell per unit.
float valueNoise(float x, float y, std::uint32_t seed);

// A red apple with a stem and one leaf, filling `box` as well as its natural
// proportions of 28 x 39 allow. `outlineScale` thickens the outline for small
// sizes such as the mouse pointer.
inline constexpr qreal kAppleWidth = 28.0;
inline constexpr qreal kAppleHeight = 39.0;
void apple(QPainter& p, const QRectF& box, qreal outlineScale = 1.0);

}  // namespace art::kit
