// The fruit of the pattern window, one fruit to a picture: an orange, a
// strawberry, a bunch of grapes and a cherry. The pictures of a row are laid
// side by side, so each fruit fills its picture's width and the fruits of a
// row touch. They share the look of the other fruit: bright bodies lit from
// the upper left, a glossy highlight and an outline a shade darker.

#include <QLinearGradient>
#include <QPen>
#include <QRadialGradient>
#include <array>
#include <cmath>

#include "assets/art/numberart.h"
#include "assets/art/paintkit.h"

namespace art::painters {

namespace {

using namespace kit;

void leaf(QPainter& p, QPointF base, qreal angle, qreal length, qreal width) {
    PainterScope scope(p);
    p.translate(base);
    p.rotate(angle);
    QLinearGradient g(0, -width / 2, 0, width / 2);
    g.setColorAt(0, QColor(0x9c, 0xdb, 0x4c));
    g.setColorAt(1, QColor(0x3a, 0x93, 0x2a));
    p.setPen(QPen(QColor(0x2b, 0x6b, 0x1e), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(leafShape(length, width, 0.45));
    p.setPen(QPen(QColor(0x2f, 0x7d, 0x22, 210), 0.7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(length * 0.05, 0), QPointF(length * 0.88, 0));
}

void shine(QPainter& p, QPointF at, qreal rx, qreal ry, qreal angle, int alpha) {
    PainterScope scope(p);
    p.translate(at);
    p.rotate(angle);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, alpha));
    p.drawEllipse(QPointF(0, 0), rx, ry);
}

void paintOrange(QPainter& p) {
    const QPointF c(22, 25.2);
    const qreal r = 19.6;
    QRadialGradient g(c + QPointF(-7, -8), r * 1.4, c + QPointF(-8.5, -9));
    g.setColorAt(0.0, QColor(0xff, 0xd6, 0x80));
    g.setColorAt(0.3, QColor(0xff, 0xa6, 0x22));
    g.setColorAt(0.75, QColor(0xf4, 0x80, 0x08));
    g.setColorAt(1.0, QColor(0xc4, 0x58, 0x00));
    p.setPen(QPen(QColor(0xa4, 0x48, 0x00), 0.9));
    p.setBrush(g);
    p.drawEllipse(c, r, r * 0.98);

    // Pores in the peel, lighter where the light falls.
    Scatter rng(31u);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 80; ++i) {
        const qreal a = rng.between(0, 2 * kPi);
        const qreal d = std::sqrt(rng.unit()) * r * 0.88;
        const QPointF at = c + QPointF(std::cos(a), std::sin(a)) * d;
        const bool lit = (at.x() - c.x()) + (at.y() - c.y()) < -r * 0.3;
        p.setBrush(lit ? QColor(255, 240, 190, 120) : QColor(0xb0, 0x50, 0x00, 70));
        p.drawEllipse(at, 0.55, 0.55);
    }
    shine(p, c + QPointF(-8.2, -8.2), 5.2, 2.5, -40, 140);

    // The stalk end with its green star, and a leaf.
    leaf(p, QPointF(23.5, 6.4), -22, 16, 7.4);
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const qreal a = -kPi / 2 + i * kPi / 5;
        const qreal d = (i % 2 == 0) ? 3.4 : 1.5;
        const QPointF pt = QPointF(22, 6.8) + QPointF(std::cos(a) * d, std::sin(a) * d * 0.7);
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    p.setPen(QPen(QColor(0x2e, 0x6b, 0x1a), 0.6));
    p.setBrush(QColor(0x5d, 0xa8, 0x2c));
    p.drawPath(star);
}

void paintStrawberry(QPainter& p) {
    QPainterPath body(QPointF(20, 9.5));
    body.cubicTo(QPointF(27, 6.2), QPointF(38.6, 8.2), QPointF(38.4, 16.5));
    body.cubicTo(QPointF(38.2, 26), QPointF(27.5, 38), QPointF(20, 41));
    body.cubicTo(QPointF(12.5, 38), QPointF(1.8, 26), QPointF(1.6, 16.5));
    body.cubicTo(QPointF(1.4, 8.2), QPointF(13, 6.2), QPointF(20, 9.5));
    body.closeSubpath();
    QRadialGradient g(QPointF(14, 16), 28, QPointF(12.5, 14));
    g.setColorAt(0.0, QColor(0xff, 0x88, 0x7e));
    g.setColorAt(0.3, QColor(0xf5, 0x2e, 0x3a));
    g.setColorAt(0.75, QColor(0xd0, 0x12, 0x2a));
    g.setColorAt(1.0, QColor(0x94, 0x08, 0x1c));
    p.setPen(QPen(QColor(0x85, 0x08, 0x18), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(body);

    // Golden seeds in rows that follow the berry's taper.
    {
        PainterScope seeds(p);
        p.setClipPath(body);
        p.setPen(Qt::NoPen);
        Scatter rng(17u);
        for (int row = 0; row < 6; ++row) {
            const qreal y = 14 + row * 4.5;
            const qreal half = 16.5 - row * 2.6;
            for (qreal x = -half + ((row % 2) ? 1.6 : 0); x <= half; x += 3.2) {
                const QPointF at(20 + x + rng.between(-0.4, 0.4), y + rng.between(-0.4, 0.4));
                p.setBrush(QColor(0x8a, 0x06, 0x16, 120));
                p.drawEllipse(at + QPointF(0, -0.3), 0.9, 1.1);
                p.setBrush(QColor(0xff, 0xe0, 0x6a));
                p.drawEllipse(at + QPointF(0, 0.25), 0.55, 0.8);
            }
        }
    }
    shine(p, QPointF(10.5, 17), 1.6, 4.2, 25, 140);

    // The leafy cap and the stalk.
    QPainterPath cap;
    cap.setFillRule(Qt::WindingFill);
    const QPointF base(20, 9.2);
    for (const qreal a : {200.0, 160.0, 125.0, 90.0, 55.0, 20.0, -20.0}) {
        const qreal rad = a * kPi / 180;
        const QPointF dir(std::cos(rad), std::sin(rad) * 0.5);
        const QPointF tip = base + dir * 11.0;
        const QPointF side(-std::sin(rad) * 2.0, std::cos(rad) * 2.0);
        cap.moveTo(base + side);
        cap.quadTo(base + dir * 6 + side * 1.2, tip);
        cap.quadTo(base + dir * 6 - side * 1.2, base - side);
        cap.closeSubpath();
    }
    QLinearGradient capShade(0, 4, 0, 14);
    capShade.setColorAt(0, QColor(0x8f, 0xd6, 0x48));
    capShade.setColorAt(1, QColor(0x3b, 0x93, 0x28));
    p.setPen(QPen(QColor(0x23, 0x6a, 0x1c), 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(capShade);
    p.drawPath(cap);
    p.setPen(QPen(QColor(0x3e, 0x85, 0x24), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20, 8.5), QPointF(21.5, 1.5));
}

void grape(QPainter& p, QPointF c, qreal r) {
    QRadialGradient g(c + QPointF(-r * 0.4, -r * 0.45), r * 1.5, c + QPointF(-r * 0.45, -r * 0.5));
    g.setColorAt(0.0, QColor(0xc8, 0x9a, 0xe8));
    g.setColorAt(0.35, QColor(0x86, 0x3c, 0xb8));
    g.setColorAt(0.8, QColor(0x58, 0x1c, 0x88));
    g.setColorAt(1.0, QColor(0x36, 0x0c, 0x5a));
    p.setPen(QPen(QColor(0x2e, 0x08, 0x4a), 0.7));
    p.setBrush(g);
    p.drawEllipse(c, r, r * 1.06);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(c + QPointF(-r * 0.38, -r * 0.42), r * 0.26, r * 0.18);
}

void paintGrapes(QPainter& p) {
    // The stalk, and a vine leaf beside it.
    p.setPen(QPen(QColor(0x6a, 0x4a, 0x22), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath stalk(QPointF(20, 10));
    stalk.quadTo(QPointF(19.5, 5), QPointF(17, 1.5));
    p.drawPath(stalk);
    leaf(p, QPointF(20.5, 5), -28, 17, 9.5);

    // Rows of grapes narrowing to a point; the lower rows hang in front.
    struct Row { qreal y; int count; };
    constexpr std::array<Row, 5> rows{{{12.5, 4}, {19.8, 4}, {27.1, 3}, {34.4, 2}, {41.2, 1}}};
    constexpr qreal r = 5.1;
    constexpr qreal pitch = 9.6;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        // The second row sits between the grapes of the first, a little
        // narrower, and every row after it a grape narrower again.
        const qreal offset = (i == 1) ? 1.6 : 0.0;
        const qreal left = 20 - (row.count - 1) * pitch / 2 + offset;
        for (int k = 0; k < row.count; ++k)
            grape(p, QPointF(left + k * (i == 1 ? pitch * 0.88 : pitch), row.y), r);
    }
}

void paintCherry(QPainter& p) {
    // The stalk first, so it seems to grow out of the dip in the fruit.
    QPainterPath stalk(QPointF(17.5, 28));
    stalk.cubicTo(QPointF(17.5, 19), QPointF(19.5, 9), QPointF(23.5, 3));
    p.setPen(QPen(QColor(0x4e, 0x6a, 0x1c), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stalk);
    p.setPen(QPen(QColor(0x8c, 0xb0, 0x3a), 0.7, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stalk.translated(-0.4, 0));
    leaf(p, QPointF(23.2, 3.6), 28, 11, 6);

    // The fruit: round, a little wider than tall, with a dip at the stalk.
    QPainterPath body(QPointF(17, 28.6));
    body.cubicTo(QPointF(22, 24.2), QPointF(31.6, 26), QPointF(32, 36));
    body.cubicTo(QPointF(32.3, 44.5), QPointF(25.5, 50), QPointF(17, 50));
    body.cubicTo(QPointF(8.5, 50), QPointF(1.7, 44.5), QPointF(2, 36));
    body.cubicTo(QPointF(2.4, 26), QPointF(12, 24.2), QPointF(17, 28.6));
    body.closeSubpath();
    QRadialGradient g(QPointF(11.5, 34), 20, QPointF(10.5, 33));
    g.setColorAt(0.0, QColor(0xff, 0x7a, 0x82));
    g.setColorAt(0.3, QColor(0xe8, 0x16, 0x34));
    g.setColorAt(0.75, QColor(0xb4, 0x06, 0x22));
    g.setColorAt(1.0, QColor(0x72, 0x02, 0x14));
    p.setPen(QPen(QColor(0x66, 0x02, 0x12), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(body);
    shine(p, QPointF(10, 35.5), 2.0, 4.4, 25, 190);
    shine(p, QPointF(13.5, 30.8), 1.2, 1.0, 0, 150);
}

}  // namespace

void patternOrange(QPainter& p, QSizeF size) {
    PainterScope scope(p);
    smooth(p);
    fitDesign(p, size, 44, 45);
    paintOrange(p);
}

void patternStrawberry(QPainter& p, QSizeF size) {
    PainterScope scope(p);
    smooth(p);
    fitDesign(p, size, 40, 42);
    paintStrawberry(p);
}

void grapes(QPainter& p, QSizeF size) {
    PainterScope scope(p);
    smooth(p);
    fitDesign(p, size, 40, 47);
    paintGrapes(p);
}

void cherry(QPainter& p, QSizeF size) {
    PainterScope scope(p);
    smooth(p);
    fitDesign(p, size, 34, 51);
    paintCherry(p);
}

}  // namespace art::painters
