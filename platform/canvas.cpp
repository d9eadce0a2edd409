/*
 * Records drawing as a list of operations in twips instead of painting at once, so the picture can
 * be cleared, replayed at any scale and described as text. Each drawing call builds one DrawOp
 * from the colours, fill, font and print position current at that call. add stores the op and
 * calls `changed` if it is set. paint replays the list on a QPainter, describe lists it line by
 * line, and cls empties it.
 */
#include "platform/canvas.h"

#include <QFontMetricsF>
#include <QPainter>

#include "questions/numtext.h"
#include "platform/pictures.h"
#include "platform/textoutline.h"
#include "platform/services.h"
#include "platform/twips.h"

void Canvas::add(DrawOp op) {
    m_ops.push_back(std::move(op));
    if (changed)
        changed();
}

// Clearing also sends the print position back to 0, 0, so the next print starts at the top-left
// corner.
void Canvas::cls() {
    m_ops.clear();
    currentX = currentY = 0;
    if (changed)
        changed();
}

// The overloads without a colour use foreColor as it stands at the call; later changes to it leave
// ops already stored as they were.
void Canvas::circle(double x, double y, double radius, double aspect) {
    circle(x, y, radius, foreColor, aspect);
}

void Canvas::circle(double x, double y, double radius, QColor outline, double aspect) {
    add({.type = DrawOp::Type::Circle, .x1 = x, .y1 = y, .radius = radius, .aspect = aspect, .color = outline,
         .fill = currentFill()});
}

void Canvas::line(double x1, double y1, double x2, double y2) { line(x1, y1, x2, y2, foreColor); }

void Canvas::line(double x1, double y1, double x2, double y2, QColor color) {
    addSpan(DrawOp::Type::Line, x1, y1, x2, y2, color, QColor());
}

void Canvas::box(double x1, double y1, double x2, double y2) { box(x1, y1, x2, y2, foreColor); }

void Canvas::box(double x1, double y1, double x2, double y2, QColor outline) {
    addSpan(DrawOp::Type::Box, x1, y1, x2, y2, outline, currentFill());
}

// Outline and fill share one colour, which paint draws as a solid box with no separate outline.
void Canvas::filledBox(double x1, double y1, double x2, double y2, QColor color) {
    addSpan(DrawOp::Type::Box, x1, y1, x2, y2, color, color);
}

void Canvas::addSpan(DrawOp::Type type, double x1, double y1, double x2, double y2, QColor color, QColor fill) {
    add({.type = type, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .color = color, .fill = fill});
}

void Canvas::paintPicture(const QString& picture, double x, double y) {
    if (!pictures::has(picture))
        reportBadName(owner.toUtf8() + ": no picture named \"" + picture.toUtf8() + '"');
    // A picture with an unknown name is reported, but its op is still recorded.
    DrawOp op;
    op.type = DrawOp::Type::Picture;
    op.picture = picture;
    op.x1 = x;
    op.y1 = y;
    add(op);
}

void Canvas::print(const QString& text) {
    DrawOp op;
    op.type = DrawOp::Type::Text;
    op.text = text;
    op.x1 = currentX;
    op.y1 = currentY;
    op.color = foreColor;
    op.font = font;
    op.outlined = outlinedText;
    // The line height is measured at scale 1 and turned into twips, so each print moves the next
    // one down by one line whatever the display scale. X returns to 0, not to where this print
    // began.
    const QFontMetricsF metrics(fonts::font(font, 1.0));
    currentX = 0;
    currentY += metrics.height() * twips::kPerPixel;
    add(op);
}

void Canvas::print(double number) {
    // A number is printed with a trailing space.
    print(numtext::str(number) + QLatin1Char(' '));
}

QStringList Canvas::describe() const {
    // Numbers are written with up to ten significant digits, and a fill is listed only when one is
    // set.
    auto n = [](double v) { return QString::number(v, 'g', 10); };
    auto colours = [](const DrawOp& op) {
        QString s = QStringLiteral(" fore=") + op.color.name();
        if (op.fill.isValid())
            s += QStringLiteral(" fill=") + op.fill.name();
        return s;
    };
    QStringList lines;
    for (const DrawOp& op : m_ops) {
        switch (op.type) {
        case DrawOp::Type::Circle:
            lines << QStringLiteral("circle %1 %2 %3 %4").arg(n(op.x1), n(op.y1), n(op.radius), n(op.aspect)) +
                         colours(op);
            break;
        case DrawOp::Type::Line:
            lines << QStringLiteral("line %1 %2 %3 %4 fore=%5")
                         .arg(n(op.x1), n(op.y1), n(op.x2), n(op.y2), op.color.name());
            break;
        case DrawOp::Type::Box:
            // A box is reported as left, top, width and height, whichever corners it was drawn
            // from: corners 300,200 and 100,50 give box 100 50 200 150.
            lines << QStringLiteral("box %1 %2 %3 %4")
                             .arg(n(std::min(op.x1, op.x2)), n(std::min(op.y1, op.y2)), n(std::abs(op.x2 - op.x1)),
                                  n(std::abs(op.y2 - op.y1))) +
                         colours(op);
            break;
        case DrawOp::Type::Picture:
            lines << QStringLiteral("picture %1 %2 %3").arg(op.picture, n(op.x1), n(op.y1));
            break;
        case DrawOp::Type::Text:
            lines << QStringLiteral("print \"%1\" %2 %3").arg(op.text, n(op.x1), n(op.y1));
            break;
        }
    }
    return lines;
}

void Canvas::paint(QPainter& p, double scale, qreal devicePixelRatio) const {
    // k turns twips into pixels at this scale.
    const double k = scale / twips::kPerPixel;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const Qt::PenStyle solid = Qt::SolidLine;
    for (const DrawOp& op : m_ops) {
        switch (op.type) {
        case DrawOp::Type::Circle: {
            // The aspect is height over width: below 1 the circle is squashed.
            double rx = op.radius, ry = op.radius;
            // Radius 100 with aspect 0.5 gives rx 100 and ry 50; with aspect 2 it gives rx 50 and
            // ry 100, so the radius sets the longer half-axis.
            if (op.aspect < 1)
                ry = op.radius * op.aspect;
            else
                rx = op.radius / op.aspect;
            // Pens are at least one pixel wide and grow with the scale.
            p.setPen(QPen(op.color, std::max(1.0, scale), solid));
            p.setBrush(op.fill.isValid() ? QBrush(op.fill) : Qt::NoBrush);
            p.drawEllipse(QPointF(op.x1 * k, op.y1 * k), rx * k, ry * k);
            break;
        }
        case DrawOp::Type::Line:
            p.setPen(QPen(op.color, std::max(1.0, scale)));
            p.drawLine(QPointF(op.x1 * k, op.y1 * k), QPointF(op.x2 * k, op.y2 * k));
            break;
        case DrawOp::Type::Box: {
            const QRectF r = QRectF(QPointF(op.x1 * k, op.y1 * k), QPointF(op.x2 * k, op.y2 * k)).normalized();
            if (op.fill.isValid())
                p.fillRect(r, op.fill);
            // A box whose fill equals its outline colour gets no outline, while an unfilled box
            // keeps one.
            if (op.fill != op.color) {
                // The outline lies inside the box, so boxes side by side do
                // not cover each other's edges.
                const double w = std::max(1.0, scale);
                p.setPen(QPen(op.color, w, solid, Qt::SquareCap, Qt::MiterJoin));
                p.setBrush(Qt::NoBrush);
                // At scale 2 the pen is 2 wide and the rectangle shrinks by 1 on each side, so the
                // stroke's outer edge meets the box's edge.
                p.drawRect(r.adjusted(w / 2, w / 2, -w / 2, -w / 2));
            }
            break;
        }
        case DrawOp::Type::Picture: {
            const QPixmap pm = pictures::pixmap(op.picture, scale, devicePixelRatio);
            p.drawPixmap(QPointF(op.x1 * k, op.y1 * k), pm);
            break;
        }
        case DrawOp::Type::Text: {
            const QFont f = fonts::font(op.font, scale);
            p.setFont(f);
            p.setPen(op.color);
            const QFontMetricsF m(f);
            // Both kinds of text take op.y1 as the top of the line; plain text adds the ascent to
            // reach its baseline.
            if (op.outlined) {
                const QRectF line(op.x1 * k, op.y1 * k, m.horizontalAdvance(op.text), m.height());
                // The outline's size comes from the font's pixel size when it has one, otherwise
                // from the line height.
                textoutline::draw(p, textoutline::glyphs(op.text, f, line, Qt::AlignLeft | Qt::AlignTop), op.color,
                                  f.pixelSize() > 0 ? f.pixelSize() : m.height());
            } else {
                p.drawText(QPointF(op.x1 * k, op.y1 * k + m.ascent()), op.text);
            }
            break;
        }
        }
    }
    p.restore();
}
