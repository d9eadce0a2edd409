#pragma once

// Small drawing helpers shared by the painters of the program's pictures, and
// the apple, the one piece that several pictures are composed of.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <cstdint>
#include <functional>
#include <numbers>
#include <random>
#include <vector>

namespace art::kit {

inline constexpr qreal kPi = std::numbers::pi;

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

// Draws `source` of an image made in device pixels so that it lands pixel
// for pixel with its top left corner at `deviceTopLeft`, whatever the
// painter's transform and whatever scaling the device adds itself.
void drawDevicePixels(QPainter& p, QPoint deviceTopLeft, const QImage& image, const QRect& source);

// The device pixels that `size`, from the painter's origin, covers.
QSize deviceSize(const QPainter& p, QSizeF size);
QSize deviceSize(const QPainter& p, const QRectF& area);

// Fills the device pixels that `size` covers with opaque pixels made a row
// at a time, top to bottom, by `row(y, line)`, and draws them in bands: a
// picture made pixel by pixel needs no second picture-sized buffer.
void fillDeviceRows(QPainter& p, QSizeF size, const std::function<void(int y, QRgb* line)>& row);
// The same over `area`, row 0 being its top.
void fillDeviceRows(QPainter& p, const QRectF& area, const std::function<void(int y, QRgb* line)>& row);

// The opaque coverage of `path` in device pixels over `deviceArea`: each
// pixel's alpha is how much of it the path covers.
QImage deviceCoverage(QPainter& p, const QPainterPath& path, const QRect& deviceArea);

// The colour a fraction `t` (0..1) of the way from `a` to `b`, transparency
// included.
QColor mix(const QColor& a, const QColor& b, qreal t);

// A soft round glow or shade about `centre`, `rx` by `ry`: a radial gradient
// from `inner` through `middle` fading to nothing, filled as its bounding
// square without antialiasing, since its edge is invisible.
void softSpot(QPainter& p, QPointF centre, qreal rx, qreal ry, const QColor& inner, const QColor& middle);

// A leaf lying along the x axis from its base at the origin to its tip at
// (length, 0), `width` across at its widest point. `belly` (0..1) sets where
// along the leaf that widest point lies.
QPainterPath leafShape(qreal length, qreal width, qreal belly = 0.42);

// A fixed-seed source of random numbers for scattering leaves, seeds and
// pores. Its numbers come from std::mt19937, whose sequence the standard
// fixes, by plain arithmetic, so a picture comes out the same every time and
// with any standard library.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : engine_(seed) {}
    // A number in [0, 1).
    qreal unit() { return static_cast<qreal>(engine_() >> 8) * (1.0 / 16777216.0); }
    // A number in [low, high).
    qreal between(qreal low, qreal high) { return low + (high - low) * unit(); }

private:
    std::mt19937 engine_;
};

// A value in [0, 1) hashed from integer coordinates and a seed, for the
// textures computed pixel by pixel: the same coordinates always give the
// same value, on every run and every machine.
float hashUnit(std::int32_t x, std::int32_t y, std::uint32_t seed);

// A red apple with a stem and one leaf, filling `box` as well as its natural
// proportions of 28 x 39 allow. `outlineScale` thickens the outline for small
// sizes such as the mouse pointer.
inline constexpr qreal kAppleWidth = 28.0;
inline constexpr qreal kAppleHeight = 39.0;
void apple(QPainter& p, const QRectF& box, qreal outlineScale = 1.0);

}  // namespace art::kit

namespace art::kit {

// A window's background scene, drawn in its own design pixels: `whole` is
// the window's rectangle in them, holding the design rectangle (0, 0,
// width, height) where the window's layout lies, and reaching beyond it on
// a window larger than its layout.
//
// Stretches the design to `size` as fitDesign() does and gives `whole`,
// which the caller has in the pixels of `size`, in design pixels.
QRectF fitScene(QPainter& p, QSizeF size, qreal designWidth, qreal designHeight, QRectF whole);

// The tiles of a scene that is made larger by more of the same: the scene's
// own rectangle is tile (0, 0), and the others lie beside, above and below
// it, each as large. These are the tiles that come within `reach` of
// `whole`, tile (0, 0) first. A tile is at `column * width, row * height`.
struct Tile {
    int column, row;
    QPointF at;
    // A seed of its own for the scattered things of the tile; tile (0, 0)
    // keeps `seed` itself, so the scene under the layout is the same however
    // large the window.
    std::uint32_t seed(std::uint32_t seed) const;
};
std::vector<Tile> tilesOver(const QRectF& whole, qreal width, qreal height, qreal reach = 0);
// The same, in one direction only: the tiles beside (0, 0), for the things of
// a scene that belong to one height of it (a horizon, a shore).
std::vector<Tile> tilesBeside(const QRectF& whole, qreal width, qreal height, qreal reach = 0);

}  // namespace art::kit
