#pragma once

// The painter of every picture in the table of artworks. Each draws its
// picture in design pixels, filling (0, 0, size); the windows' backgrounds
// are scenes, which go on over the rest of `whole`, the window's rectangle
// (see pictures::Artwork).

#include <QPainter>
#include <QRectF>
#include <QSizeF>

namespace art::painters {

// Backgrounds of the windows.
void startBackground(QPainter& p, QSizeF size, QRectF whole);
void menuBackground(QPainter& p, QSizeF size, QRectF whole);
void clothBackground(QPainter& p, QSizeF size, QRectF whole);

// The emblem and the small signs.
void purpleLeaf(QPainter& p, QSizeF size);
void windowIcon(QPainter& p, QSizeF size);
void divisionSign(QPainter& p, QSizeF size);
// The speaker of the exercise windows and the main menu's reading toggle.
void speakerButton(QPainter& p, QSizeF size);
void readAloudOn(QPainter& p, QSizeF size);
void readAloudOff(QPainter& p, QSizeF size);

// Fruit.
void banana(QPainter& p, QSizeF size);
void oranges(QPainter& p, QSizeF size);
void threeApples(QPainter& p, QSizeF size);
void strawberries(QPainter& p, QSizeF size);
void apple(QPainter& p, QSizeF size);
void appleIcon(QPainter& p, QSizeF size);

// The basket, empty and holding one to five apples.
void basket0(QPainter& p, QSizeF size);
void basket1(QPainter& p, QSizeF size);
void basket2(QPainter& p, QSizeF size);
void basket3(QPainter& p, QSizeF size);
void basket4(QPainter& p, QSizeF size);
void basket5(QPainter& p, QSizeF size);

// The garden: the radish and the rabbit.
void radish(QPainter& p, QSizeF size);
void radishIcon(QPainter& p, QSizeF size);
void rabbitRight(QPainter& p, QSizeF size);
void rabbitLeft(QPainter& p, QSizeF size);

}  // namespace art::painters
