#pragma once

#include <QPainter>
#include <QSizeF>
#include <span>

namespace art {

// One picture of the program. `paint` draws it in design pixels, filling
// (0, 0, size); the picture library has already scaled the painter to the
// output size, so pictures stay crisp at any window scale.
struct Artwork {
    const char* name;
    int width;   // design size in pixels
    int height;
    void (*paint)(QPainter& p, QSizeF size);
};

// Every picture of the program, looked up by name by the picture library.
std::span<const Artwork> artworks();

}  // namespace art
