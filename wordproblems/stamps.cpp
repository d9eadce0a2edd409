/*
 * Paints a picture once per counted thing in a grid on a canvas, and prints the count there.
 */
#include "wordproblems/stamps.h"

#include "platform/canvas.h"

namespace stamps {

void paintRows(Canvas& canvas, const QString& picture, int count, int perRow, QSizeF step) {
    // With perRow 4, thing 5 (i=4) lands at column 0, one step down.
    for (int i = 0; i < count; ++i)
        canvas.paintPicture(picture, (i % perRow) * step.width(), (i / perRow) * step.height());
}

void printCount(Canvas& canvas, int count, QPointF at) {
    // The new font stays set on the canvas after printing.
    canvas.font = {canvas.font.face, 24, true};
    canvas.currentX = at.x();
    canvas.currentY = at.y();
    canvas.print(count);
}

}  // namespace stamps
