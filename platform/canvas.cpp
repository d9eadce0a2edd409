#include "platform/canvas.h"

#include <QFontMetricsF>
#include <QPainter>

#include "platform/numtext.h"
#include "platform/pictures.h"
#include "platform/twips.h"

void Canvas::add(DrawOp op) {
    m_ops.push_back(std::move(op));
    if (changed)
        changed();
}

void Canvas::cls() {
    m_ops.clear();
    currentX = currentY = 0;
    if (changed)
        changed();
}

void Canvas::circle(double x, double y, double radius, QColor color, double aspect, bool filled) {
    DrawOp op;
    op.type = DrawOp::Type::Circle;
    op.x1 = x;
    op.y1 = y;
    op.radius = radius;
    op.aspect = aspect;
    op.color = color;
    op.filled = filled;
    add(op);
}

void Canvas::line(double x1, double y1, double x2, double y2, QColor color) {
    DrawOp op;
    op.type = DrawOp::Type::Line;
    op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
    op.color = color;
    add(op);
}

void Canvas::box(double x1, double y1, double x2, double y2, QColor color, bool filled) {
    DrawOp op;
    op.type = DrawOp::Type::Box;
    op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
    op.color = color;
    op.filled = filled;
    add(op);
}

void Canvas::paintPicture(const QString& picture, double x, double y) {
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
    const QFontMetricsF metrics(fonts::font(font, 1.0));
    currentX = 0;
    currentY += metrics.height() * twips::kPerPixel;
    add(op);
}

void Canvas::print(double number) {
    print(numtext::str(number) + QLatin1Char(' '));
}

void Canvas::paint(QPainter& p, double scale, qreal devicePixelRatio) const {
    const double k = scale / twips::kPerPixel;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (const DrawOp& op : m_ops) {
        switch (op.type) {
        case DrawOp::Type::Circle: {
            // The aspect is height over width: below 1 the circle is squashed.
            double rx = op.radius, ry = op.radius;
            if (op.aspect < 1)
                ry = op.radius * op.aspect;
            else
                rx = op.radius / op.aspect;
            p.setPen(QPen(op.color, std::max(1.0, scale)));
            p.setBrush(op.filled ? QBrush(op.color) : Qt::NoBrush);
            p.drawEllipse(QPointF(op.x1 * k, op.y1 * k), rx * k, ry * k);
            break;
        }
        case DrawOp::Type::Line:
            p.setPen(QPen(op.color, std::max(1.0, scale)));
            p.drawLine(QPointF(op.x1 * k, op.y1 * k), QPointF(op.x2 * k, op.y2 * k));
            break;
        case DrawOp::Type::Box: {
            const QRectF r(QPointF(op.x1 * k, op.y1 * k), QPointF(op.x2 * k, op.y2 * k));
            if (op.filled)
                p.fillRect(r.normalized(), op.color);
            else {
                p.setPen(QPen(op.color, std::max(1.0, scale)));
                p.setBrush(Qt::NoBrush);
                p.drawRect(r.normalized());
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
            p.drawText(QPointF(op.x1 * k, op.y1 * k + m.ascent()), op.text);
            break;
        }
        }
    }
    p.restore();
}
