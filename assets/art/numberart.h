#pragma once

// The painters of the pictures of numbers and patterns. Each draws its
// picture in design pixels, filling (0, 0, size).

#include <QPainter>
#include <QRectF>
#include <QSizeF>

namespace art::painters {

// Counting: the frog, the toy duck and the river the ducks float on.
void frog(QPainter& p, QSizeF size);
void toyDuck(QPainter& p, QSizeF size);
void riverScene(QPainter& p, QSizeF size, QRectF whole);

// Neighbour numbers and number runs: dark blue cloth and the red star.
void denimBackground(QPainter& p, QSizeF size, QRectF whole);
void redStar(QPainter& p, QSizeF size);

// House numbers: a small house with a red roof and yellow walls.
void house(QPainter& p, QSizeF size);

// The fruit pattern: one fruit each.
void patternOrange(QPainter& p, QSizeF size);
void patternStrawberry(QPainter& p, QSizeF size);
void grapes(QPainter& p, QSizeF size);
void cherry(QPainter& p, QSizeF size);

}  // namespace art::painters
