#pragma once

// The painters of the pictures on the water: the sea with its rowing boats,
// and the mountain lake with its toy ducks. Each draws its picture in design
// pixels, filling (0, 0, size).

#include <QPainter>
#include <QRectF>
#include <QSizeF>

namespace art::painters {

void openSea(QPainter& p, QSizeF size, QRectF whole);
void rowingBoat(QPainter& p, QSizeF size);
void mountainLake(QPainter& p, QSizeF size, QRectF whole);


}  // namespace art::painters
