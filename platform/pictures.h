#pragma once

#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <span>

class QPainter;

// Every picture of the program, made by name at its design size times the
// window's scale and the screen's pixel ratio, and kept once made.
namespace pictures {

// One picture: `paint` draws it in design pixels, filling (0, 0, size); the
// library has already scaled the painter to the output size, so pictures stay
// crisp at any window scale.
//
// A window's background is a scene instead: `scene` draws (0, 0, size) as
// `paint` would, and goes on drawing more of the same scene (more leaves,
// more sea, more cloth) over the rest of `whole`, the window's rectangle in
// the same design pixels, which holds (0, 0, size) where the window's layout
// lies. A window larger than its layout (full screen) is then covered by a
// picture made for its own size and shape, never by a stretched edge.
struct Artwork {
    const char* name;
    int width;   // design size in pixels
    int height;
    void (*paint)(QPainter& p, QSizeF size);
    void (*scene)(QPainter& p, QSizeF size, QRectF whole) = nullptr;
};

// Draws `artwork` as the library does: a scene over `whole` (its own
// rectangle when `whole` is empty), any other picture over (0, 0, size).
void draw(const Artwork& artwork, QPainter& p, QSizeF size, QRectF whole = {});

// Adds pictures to the library; the program hands it its artwork at start.
void install(std::span<const Artwork> artworks);

bool has(const QString& name);
// The design size in pixels; an empty size for an unknown name.
QSize designSize(const QString& name);
// The picture at `scale`; `size` overrides the design size (backgrounds that
// fill windows of several sizes). A non-empty `whole` is the rectangle, in
// the picture's design pixels, that the result covers, the picture's own
// (0, 0, size) inside it: a window's background is asked for as the window's
// whole rectangle. A scene fills all of it; any other picture leaves what
// lies outside its own rectangle transparent.
QPixmap pixmap(const QString& name, double scale, qreal devicePixelRatio = 1.0, QSize size = {}, QRectF whole = {});

// Starts painting the picture as pixmap() would make it, on a worker thread,
// so that a window shown later finds it ready instead of painting it then.
// One not ready by then is painted by pixmap() itself, never waited for.
// The pictures painted ahead and not yet taken are dropped by the next call
// of dropAhead().
void makeAhead(const QString& name, double scale, qreal devicePixelRatio = 1.0, QSize size = {},
               QRectF whole = {});
// Keeps the picture painted ahead, if it is ready, as pixmap() keeps what it
// paints, out of reach of dropAhead().
void keepAhead(const QString& name, double scale, qreal devicePixelRatio = 1.0, QSize size = {},
                     QRectF whole = {});
void dropAhead();
// How many pictures of at least `kLarge` design pixels pixmap() has painted
// itself, on the program's thread, since the start: what painting ahead saves.
inline constexpr int kLarge = 150 * 150;
int largePaintedHere();
// Waits until every picture being painted ahead is finished.
void waitForPainters();

}  // namespace pictures
