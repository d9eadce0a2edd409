#pragma once

// The painters of the pictures of the comparing windows. Each draws its
// picture in design pixels, filling (0, 0, size).

#include <QPainter>
#include <QRectF>
#include <QSizeF>

namespace art::painters {

// `compare`: a calm blue sea under a clear sky.
void calmSea(QPainter& p, QSizeF size, QRectF whole);

// `contrast`: the yellow lily and the radish of the two rows.
// `contrast` and `comp6`: the garden's radish at the size of their windows.
void tallRadish(QPainter& p, QSizeF size);

// `comp6`: the green pepper.
void greenPepper(QPainter& p, QSizeF size);

// `comp5`: the dark and the white mushroom on a carpet of pine needles.
void pineNeedles(QPainter& p, QSizeF size, QRectF whole);
void blackMushroom(QPainter& p, QSizeF size);
void whiteMushroom(QPainter& p, QSizeF size);

}  // namespace art::painters
