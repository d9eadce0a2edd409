#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>
#include <span>

class QPainter;
class QSizeF;

// Every picture of the program, made by name at its design size times the
// window's scale and the screen's pixel ratio, and kept once made.
namespace pictures {

// One picture: `paint` draws it in design pixels, filling (0, 0, size); the
// library has already scaled the painter to the output size, so pictures stay
// crisp at any window scale.
struct Artwork {
    const char* name;
    int width;   // design size in pixels
    int height;
    void (*paint)(QPainter& p, QSizeF size);
};

// Adds pictures to the library; the program hands it its artwork at start.
void install(std::span<const Artwork> artworks);

bool has(const QString& name);
// The design size in pixels; an empty size for an unknown name.
QSize designSize(const QString& name);
// The picture at `scale`; `size` overrides the design size (backgrounds that
// fill windows of several sizes).
QPixmap pixmap(const QString& name, double scale, qreal devicePixelRatio = 1.0, QSize size = {});

// Starts painting the picture as pixmap() would make it, on a worker thread,
// so that a window shown later finds it ready instead of painting it then.
// One not ready by then is painted by pixmap() itself, never waited for.
// The pictures painted ahead and not yet taken are dropped by the next call
// of dropAhead().
void makeAhead(const QString& name, double scale, qreal devicePixelRatio = 1.0, QSize size = {});
// Keeps the picture painted ahead, if it is ready, as pixmap() keeps what it
// paints, out of reach of dropAhead().
void keepAhead(const QString& name, double scale, qreal devicePixelRatio = 1.0, QSize size = {});
void dropAhead();
// How many pictures of at least `kLarge` design pixels pixmap() has painted
// itself, on the program's thread, since the start: what painting ahead saves.
inline constexpr int kLarge = 150 * 150;
int largePaintedHere();
// Waits until every picture being painted ahead is finished.
void waitForPainters();

}  // namespace pictures
