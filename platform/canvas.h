#pragma once

#include <QColor>
#include <QString>
#include <functional>
#include <vector>

#include "platform/fonts.h"

class QPainter;

// One thing drawn on a picture box or a form, in twips of the surface.
struct DrawOp {
    enum class Type { Circle, Line, Box, Picture, Text };
    Type type = Type::Line;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Circle: centre in x1/y1; Picture, Text: top-left
    double radius = 0, aspect = 1;
    QColor color;
    bool filled = false;
    QString picture;  // Picture: library name
    QString text;     // Text: what was printed
    FontSpec font;    // Text
};

// The drawing of a surface, kept as a list of operations and painted from it,
// so it survives being covered and can be read back.
class Canvas {
public:
    void cls();
    void circle(double x, double y, double radius, QColor color, double aspect = 1.0, bool filled = false);
    void line(double x1, double y1, double x2, double y2, QColor color);
    void box(double x1, double y1, double x2, double y2, QColor color, bool filled);
    // Copies a picture at its own size with its top-left corner at (x, y).
    void paintPicture(const QString& picture, double x, double y);
    // Prints at (CurrentX, CurrentY) and moves to the start of the next line.
    void print(const QString& text);
    // A number prints in Str form followed by one blank.
    void print(double number);

    double currentX = 0, currentY = 0;
    FontSpec font{"宋体", 9, false};
    QColor foreColor = Qt::black;

    const std::vector<DrawOp>& ops() const { return m_ops; }
    // Paints every operation; `scale` is pixels per 15 twips.
    void paint(QPainter& p, double scale, qreal devicePixelRatio) const;
    // Called after every change, so the surface repaints.
    std::function<void()> changed;

private:
    void add(DrawOp op);
    std::vector<DrawOp> m_ops;
};
