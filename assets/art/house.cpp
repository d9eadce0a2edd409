// The house of the house-number window: a small cottage with a red tiled
// roof, yellow walls, a door and a window, standing on a soft shadow. Its
// number is printed under it, so the picture itself carries none.

#include <QLinearGradient>
#include <QPen>
#include <QRadialGradient>
#include <cmath>

#include "assets/art/numberart.h"
#include "assets/art/paintkit.h"

namespace art::painters {

namespace {

using namespace kit;

constexpr qreal kWidth = 95;
constexpr qreal kHeight = 60;

void paintHouse(QPainter& p) {
    // The shadow on the ground.
    QRadialGradient ground(QPointF(47.5, 58), 45);
    ground.setColorAt(0.0, QColor(0x5a, 0x7a, 0x40, 110));
    ground.setColorAt(1.0, QColor(0x5a, 0x7a, 0x40, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(ground);
    p.drawEllipse(QPointF(47.5, 57.6), 45, 2.4);

    // The chimney, behind the roof.
    QLinearGradient brick(66, 0, 75, 0);
    brick.setColorAt(0, QColor(0xb8, 0x5a, 0x3c));
    brick.setColorAt(1, QColor(0x86, 0x38, 0x24));
    p.setPen(QPen(QColor(0x5a, 0x22, 0x14), 0.8));
    p.setBrush(brick);
    p.drawRect(QRectF(66, 8, 8.5, 14));
    p.setBrush(QColor(0x6a, 0x2a, 0x1a));
    p.drawRect(QRectF(64.8, 6, 11, 3));

    // The walls.
    const QRectF walls(12, 26, 71, 31.5);
    QLinearGradient wash(walls.topLeft(), walls.bottomRight());
    wash.setColorAt(0, QColor(0xff, 0xf2, 0x8c));
    wash.setColorAt(1, QColor(0xf2, 0xc2, 0x3a));
    p.setPen(QPen(QColor(0x9a, 0x72, 0x10), 0.9, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(wash);
    p.drawRect(walls);
    // The eaves cast a band of shade on the top of the walls.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9a, 0x6a, 0x00, 70));
    p.drawRect(QRectF(12.5, 26.5, 70, 3.5));

    // The roof: a gable of red tiles overhanging the walls.
    QPainterPath roof(QPointF(47.5, 2.5));
    roof.lineTo(QPointF(92.5, 29));
    roof.lineTo(QPointF(2.5, 29));
    roof.closeSubpath();
    QLinearGradient red(0, 2.5, 0, 29);
    red.setColorAt(0, QColor(0xf4, 0x5e, 0x46));
    red.setColorAt(1, QColor(0xc0, 0x22, 0x1c));
    p.setPen(QPen(QColor(0x7a, 0x10, 0x0c), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(red);
    p.drawPath(roof);
    {
        // Rows of rounded tiles.
        PainterScope tiles(p);
        p.setClipPath(roof);
        p.setPen(QPen(QColor(0x8e, 0x14, 0x10, 170), 0.7));
        p.setBrush(Qt::NoBrush);
        for (int row = 0; row < 4; ++row) {
            const qreal y = 9 + row * 5.6;
            const qreal offset = (row % 2) ? 3.5 : 0;
            for (qreal x = -offset; x < kWidth; x += 7)
                p.drawArc(QRectF(x, y - 2.5, 7, 5), 180 * 16, 180 * 16);
        }
    }
    // The round window in the gable, and the fascia under the tiles.
    p.setPen(QPen(QColor(0xff, 0xfa, 0xe8), 1.4));
    p.setBrush(QColor(0x8c, 0xd0, 0xf4));
    p.drawEllipse(QPointF(47.5, 17.5), 4.2, 4.2);
    p.setPen(QPen(QColor(0x7a, 0x10, 0x0c), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3, 29), QPointF(92, 29));

    // The window, with its glass catching the sky, and a sill.
    const QRectF window(21, 34, 20, 15);
    QLinearGradient glass(window.topLeft(), window.bottomRight());
    glass.setColorAt(0, QColor(0xd8, 0xf2, 0xff));
    glass.setColorAt(1, QColor(0x6c, 0xb8, 0xe8));
    p.setPen(QPen(QColor(0xff, 0xff, 0xff), 1.6));
    p.setBrush(glass);
    p.drawRect(window);
    p.setPen(QPen(QColor(0xff, 0xff, 0xff), 1.2));
    p.drawLine(QPointF(31, 34), QPointF(31, 49));
    p.drawLine(QPointF(21, 41.5), QPointF(41, 41.5));
    p.setPen(QPen(QColor(0x9a, 0x72, 0x10), 0.6));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(19.5, 49.2, 23, 2.2));

    // The door, with its knob and a step.
    QPainterPath door(QPointF(56, 57.5));
    door.lineTo(QPointF(56, 40));
    door.quadTo(QPointF(56, 35.5), QPointF(63, 35.5));
    door.quadTo(QPointF(70, 35.5), QPointF(70, 40));
    door.lineTo(QPointF(70, 57.5));
    door.closeSubpath();
    QLinearGradient wood(56, 0, 70, 0);
    wood.setColorAt(0, QColor(0xb0, 0x6c, 0x36));
    wood.setColorAt(1, QColor(0x7e, 0x44, 0x1c));
    p.setPen(QPen(QColor(0x4e, 0x28, 0x10), 0.9));
    p.setBrush(wood);
    p.drawPath(door);
    p.setPen(QPen(QColor(0x5e, 0x32, 0x14, 140), 0.6));
    p.drawLine(QPointF(63, 37), QPointF(63, 57));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xd8, 0x4a));
    p.drawEllipse(QPointF(67.4, 47.5), 1.1, 1.1);
}

}  // namespace

void house(QPainter& p, QSizeF size) {
    PainterScope scope(p);
    smooth(p);
    fitDesign(p, size, kWidth, kHeight);
    paintHouse(p);
}

}  // namespace art::painters
