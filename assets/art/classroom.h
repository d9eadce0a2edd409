#pragma once

// The painters of the word problems about flowers, hearts and books. Each
// draws its picture in design pixels, filling (0, 0, size).

#include <QPainter>
#include <QRectF>
#include <QSizeF>

namespace art::painters {

// The grey paper behind the flowers altogether.
void greyPaper(QPainter& p, QSizeF size, QRectF whole);

// Flower stamps: the yellow lily, the yellow sunflower and the violet.
void yellowLily(QPainter& p, QSizeF size);
void sunflower(QPainter& p, QSizeF size);
void violet(QPainter& p, QSizeF size);

// The red heart on white, and the heart alone as a mouse pointer.
void heartOnWhite(QPainter& p, QSizeF size);
void heartIcon(QPainter& p, QSizeF size);

// The bookcase, five book spines in two orders of colour, and the school bag.
void bookcase(QPainter& p, QSizeF size);
void bookSpines(QPainter& p, QSizeF size);
void bookSpinesReordered(QPainter& p, QSizeF size);
void schoolBag(QPainter& p, QSizeF size);

}  // namespace art::painters
