#pragma once

#include <QPointF>
#include <QSizeF>
#include <QString>

class Canvas;

// The word problems show their things as stamps: one small picture painted
// once per thing, in rows from the top-left corner of a white box, with the
// number of things printed below them.
namespace stamps {

// Paints `count` copies of `picture` at its own size, `perRow` to a row:
// thing i stands at ((i mod perRow) x step width, (i div perRow) x step height).
void paintRows(Canvas& canvas, const QString& picture, int count, int perRow, QSizeF step);

// Prints `count` at `at` as a number prints (Str form and one blank), in the
// box's own face made 24 points bold and in its fore colour.
void printCount(Canvas& canvas, int count, QPointF at);

}  // namespace stamps
