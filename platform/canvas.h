#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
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
    QColor color = {};  // the outline, the line or the text
    QColor fill = {};   // Circle, Box: the inside; invalid when not filled
    QString picture = {};  // Picture: library name
    QString text = {};     // Text: what was printed
    FontSpec font = {};    // Text
    bool outlined = false;  // Text: ringed with a thin outline (see textoutline.h)
};

// The drawing of a surface, kept as a list of operations and painted from it,
// so it survives being covered and can be read back.
//
// Like every drawing surface of the program it has a drawing state: the fore
// colour outlines shapes and colours lines and text; shapes are filled with
// the fill colour when the fill is solid and left open when it is not.
class Canvas {
public:
    // The window and control the surface belongs to, for naming it in reports.
    QString owner;
    void cls();
    // A circle or ellipse centred at (x, y); the aspect is height over width.
    void circle(double x, double y, double radius, double aspect = 1.0);
    // The same outlined in `outline` instead of the fore colour.
    void circle(double x, double y, double radius, QColor outline, double aspect = 1.0);
    void line(double x1, double y1, double x2, double y2);
    void line(double x1, double y1, double x2, double y2, QColor color);
    // A box between two corners, outlined and filled by the drawing state.
    void box(double x1, double y1, double x2, double y2);
    void box(double x1, double y1, double x2, double y2, QColor outline);
    // A box filled all over with one colour, whatever the fill state.
    void filledBox(double x1, double y1, double x2, double y2, QColor color);
    // Copies a picture at its own size with its top-left corner at (x, y).
    // A name the picture library does not know is reported with `owner`.
    void paintPicture(const QString& picture, double x, double y);
    // Prints at (CurrentX, CurrentY) and moves to the start of the next line.
    void print(const QString& text);
    // A number prints in Str form followed by one blank.
    void print(double number);

    double currentX = 0, currentY = 0;
    FontSpec font = fonts::kDefault;
    QColor foreColor = Qt::black;
    QColor fillColor = Qt::black;
    bool fillSolid = false;
    // Printed text is ringed with a thin outline that stands out against its
    // colour, where the colour alone is too weak on the surface's back colour.
    bool outlinedText = false;

    const std::vector<DrawOp>& ops() const { return m_ops; }
    // The drawing as text, one operation a line in the order drawn, in twips:
    //   picture NAME X Y
    //   print "TEXT" X Y
    //   circle X Y RADIUS ASPECT fore=#rrggbb [fill=#rrggbb]
    //   line X1 Y1 X2 Y2 fore=#rrggbb
    //   box LEFT TOP WIDTH HEIGHT fore=#rrggbb [fill=#rrggbb]
    QStringList describe() const;
    // Paints every operation; `scale` is pixels per 15 twips.
    void paint(QPainter& p, double scale, qreal devicePixelRatio) const;
    // Called after every change, so the surface repaints.
    std::function<void()> changed;

private:
    void add(DrawOp op);
    // A line or box from (x1, y1) to (x2, y2).
    void addSpan(DrawOp::Type type, double x1, double y1, double x2, double y2, QColor color, QColor fill);
    QColor currentFill() const { return fillSolid ? fillColor : QColor(); }
    std::vector<DrawOp> m_ops;
};
