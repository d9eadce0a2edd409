// The wicker basket of the counting exercises, empty or holding one to five
// apples. Every picture is the same basket drawn by one painter: the inside
// and the back of the rim first, then the handle and the apples, and last the
// woven front and the front of the rim, which hides the apples' lower halves
// so they sit in the basket rather than in front of it.

#include <QLinearGradient>
#include <QPen>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "assets/art/paintkit.h"
#include "assets/art/painters.h"

namespace art::painters {

namespace {

using namespace kit;

// The basket's design, 150 x 86. The rim is an ellipse seen a little from
// above; the body narrows towards its flat bottom.
constexpr qreal kWidth = 150;
constexpr qreal kHeight = 86;
constexpr QPointF kRimCentre(75, 43);
constexpr qreal kRimRx = 70;
constexpr qreal kRimRy = 10.5;
constexpr qreal kBottom = 84.5;
constexpr qreal kBottomHalfWidth = 54;

const QColor kWickerLight(0xe8, 0xb8, 0x6c);
const QColor kWicker(0xc9, 0x8a, 0x3e);
const QColor kWickerDark(0x8f, 0x56, 0x22);
const QColor kWickerLine(0x63, 0x37, 0x12);

// A point on the rim ellipse at angle `a` (radians, 0 = right, positive =
// towards the viewer), optionally pushed outwards by `grow`.
QPointF rimPoint(qreal a, qreal grow = 0) {
    return kRimCentre + QPointF(std::cos(a) * (kRimRx + grow), std::sin(a) * (kRimRy + grow * 0.3));
}

// The half-width of the body at height y, from the rim down to the bottom.
qreal bodyHalfWidth(qreal y) {
    const qreal t = std::clamp((y - kRimCentre.y()) / (kBottom - kRimCentre.y()), 0.0, 1.0);
    // A gentle belly: the sides bow outwards before tucking in.
    return kRimRx + (kBottomHalfWidth - kRimRx) * (t * t * 0.85 + t * 0.15);
}

QPainterPath bodyPath() {
    QPainterPath path(rimPoint(M_PI));
    // Down the left side.
    for (int i = 1; i <= 12; ++i) {
        const qreal y = kRimCentre.y() + (kBottom - 4 - kRimCentre.y()) * i / 12.0;
        path.lineTo(kRimCentre.x() - bodyHalfWidth(y), y);
    }
    // The rounded bottom, itself a shallow arc since the basket is round.
    path.quadTo(QPointF(kRimCentre.x() - kBottomHalfWidth, kBottom), QPointF(kRimCentre.x() - kBottomHalfWidth + 8, kBottom));
    path.lineTo(kRimCentre.x() + kBottomHalfWidth - 8, kBottom);
    path.quadTo(QPointF(kRimCentre.x() + kBottomHalfWidth, kBottom),
                QPointF(kRimCentre.x() + bodyHalfWidth(kBottom - 4), kBottom - 4));
    for (int i = 11; i >= 0; --i) {
        const qreal y = kRimCentre.y() + (kBottom - 4 - kRimCentre.y()) * i / 12.0;
        path.lineTo(kRimCentre.x() + bodyHalfWidth(y), y);
    }
    // Back along the front edge of the rim.
    for (int i = 1; i <= 24; ++i)
        path.lineTo(rimPoint(M_PI * i / 24.0));
    path.closeSubpath();
    return path;
}

void inside(QPainter& p) {
    // The dark hollow of the basket.
    QRadialGradient hollow(kRimCentre + QPointF(0, -2), kRimRx, kRimCentre + QPointF(0, -6));
    hollow.setColorAt(0, QColor(0x4a, 0x2a, 0x0e));
    hollow.setColorAt(1, QColor(0x7a, 0x47, 0x1a));
    p.setPen(Qt::NoPen);
    p.setBrush(hollow);
    p.drawEllipse(kRimCentre, kRimRx, kRimRy);
    // The woven inside of the back wall, faint in the shade.
    p.setPen(QPen(QColor(0xa0, 0x66, 0x2a, 120), 1.0));
    for (int i = 1; i <= 3; ++i) {
        p.drawArc(QRectF(kRimCentre.x() - kRimRx + 2, kRimCentre.y() - kRimRy + i * 3.0, 2 * (kRimRx - 2),
                         2 * (kRimRy - i * 1.5)),
                  20 * 16, 140 * 16);
    }
}

// The rim is a thick twisted band; `from` and `to` are the angles it runs
// between, so the back and the front halves can be drawn at different times.
void rimBand(QPainter& p, qreal from, qreal to) {
    QPainterPath band;
    const int steps = 36;
    for (int i = 0; i <= steps; ++i) {
        const QPointF pt = rimPoint(from + (to - from) * i / steps);
        if (i == 0)
            band.moveTo(pt);
        else
            band.lineTo(pt);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kWickerLine, 8.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(band);
    p.setPen(QPen(kWicker, 6.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(band);
    p.setPen(QPen(kWickerLight, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(band.translated(0, -1.2));

    // The twist: short slanted strokes across the band.
    const int twists = static_cast<int>(std::abs(to - from) / M_PI * 30);
    p.setPen(QPen(kWickerDark, 1.0, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < twists; ++i) {
        const qreal a = from + (to - from) * (i + 0.5) / twists;
        const QPointF c = rimPoint(a);
        const QPointF tangent(-std::sin(a) * kRimRx, std::cos(a) * kRimRy);
        const qreal len = std::hypot(tangent.x(), tangent.y());
        const QPointF t = tangent / len;
        const QPointF n(-t.y(), t.x());
        p.drawLine(c - n * 3.0 - t * 1.4, c + n * 3.0 + t * 1.4);
    }
}

void handle(QPainter& p) {
    QPainterPath arc(QPointF(kRimCentre.x() - kRimRx + 8, kRimCentre.y() - 1));
    arc.cubicTo(QPointF(kRimCentre.x() - kRimRx + 6, -6), QPointF(kRimCentre.x() + kRimRx - 6, -6),
                QPointF(kRimCentre.x() + kRimRx - 8, kRimCentre.y() - 1));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kWickerLine, 7.6, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(arc);
    p.setPen(QPen(kWicker, 6.0, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(arc);
    p.setPen(QPen(kWickerLight, 2.2, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(arc.translated(-0.6, -1.0));

    // Twisted strands wound around the handle.
    p.setPen(QPen(kWickerDark, 1.0, Qt::SolidLine, Qt::RoundCap));
    const int twists = 28;
    for (int i = 1; i < twists; ++i) {
        const qreal t = static_cast<qreal>(i) / twists;
        const QPointF c = arc.pointAtPercent(t);
        const qreal angle = -arc.angleAtPercent(t) * M_PI / 180;
        const QPointF dir(std::cos(angle), std::sin(angle));
        const QPointF n(-dir.y(), dir.x());
        p.drawLine(c - n * 2.8 - dir * 1.3, c + n * 2.8 + dir * 1.3);
    }
}

void wovenFront(QPainter& p) {
    const QPainterPath body = bodyPath();
    PainterScope scope(p);

    QLinearGradient base(0, kRimCentre.y(), 0, kBottom);
    base.setColorAt(0, kWicker);
    base.setColorAt(1, kWickerDark);
    p.setPen(Qt::NoPen);
    p.setBrush(base);
    p.drawPath(body);

    p.setClipPath(body);
    // Rows of weavers passing over and under the upright stakes. Each row
    // follows the round of the basket, and its pieces get narrower towards
    // the sides, where the wall turns away from the viewer.
    const qreal rowHeight = 6.4;
    int row = 0;
    for (qreal y = kRimCentre.y() + 3.5; y < kBottom + rowHeight; y += rowHeight, ++row) {
        const qreal halfWidth = bodyHalfWidth(y);
        const int pieces = 14;
        for (int i = 0; i < pieces; ++i) {
            // Angles across the front half of the round, staggered per row.
            const qreal u0 = -1 + 2.0 * (i + (row % 2) * 0.5) / pieces;
            const qreal u1 = u0 + 2.0 / pieces;
            const qreal a0 = std::asin(std::clamp(u0, -1.0, 1.0));
            const qreal a1 = std::asin(std::clamp(u1, -1.0, 1.0));
            const qreal x0 = kRimCentre.x() + std::sin(a0) * halfWidth;
            const qreal x1 = kRimCentre.x() + std::sin(a1) * halfWidth;
            const qreal rowRy = kRimRy * (halfWidth / kRimRx);
            const qreal y0 = y + std::cos(a0) * rowRy;
            const qreal y1 = y + std::cos(a1) * rowRy;
            const qreal w = x1 - x0;
            if (w < 0.6)
                continue;
            const QPointF c((x0 + x1) / 2, (y0 + y1) / 2);
            PainterScope piece(p);
            p.translate(c);
            p.rotate(std::atan2(y1 - y0, x1 - x0) * 180 / M_PI);
            const qreal len = std::hypot(x1 - x0, y1 - y0) - 1.2;
            QLinearGradient strand(0, -rowHeight / 2, 0, rowHeight / 2);
            const bool light = (i + row) % 3 != 0;
            strand.setColorAt(0, light ? kWickerLight : kWicker.lighter(108));
            strand.setColorAt(0.55, light ? kWicker : kWicker.darker(110));
            strand.setColorAt(1, kWickerDark);
            p.setPen(QPen(kWickerLine, 0.6));
            p.setBrush(strand);
            p.drawRoundedRect(QRectF(-len / 2, -rowHeight / 2 + 0.3, len, rowHeight - 0.6), 2.6, 2.6);
        }
    }

    // The round of the wall: darker towards both sides and towards the
    // bottom, lighter where the sun catches the front.
    QLinearGradient round(kRimCentre.x() - kRimRx, 0, kRimCentre.x() + kRimRx, 0);
    round.setColorAt(0.0, QColor(0x3a, 0x1c, 0x05, 150));
    round.setColorAt(0.2, QColor(0x3a, 0x1c, 0x05, 30));
    round.setColorAt(0.42, QColor(255, 240, 200, 35));
    round.setColorAt(0.8, QColor(0x3a, 0x1c, 0x05, 40));
    round.setColorAt(1.0, QColor(0x3a, 0x1c, 0x05, 170));
    p.setPen(Qt::NoPen);
    p.setBrush(round);
    p.drawRect(QRectF(0, 0, kWidth, kHeight));
    QLinearGradient depth(0, kRimCentre.y(), 0, kBottom);
    depth.setColorAt(0.0, QColor(0x3a, 0x1c, 0x05, 70));
    depth.setColorAt(0.25, QColor(0x3a, 0x1c, 0x05, 0));
    depth.setColorAt(0.8, QColor(0x3a, 0x1c, 0x05, 30));
    depth.setColorAt(1.0, QColor(0x3a, 0x1c, 0x05, 110));
    p.setBrush(depth);
    p.drawRect(QRectF(0, 0, kWidth, kHeight));
    p.setClipping(false);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kWickerLine, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(body);
}

void basketWithApples(QPainter& p, QSizeF size, int apples) {
    PainterScope scope(p);
    smooth(p);
    fitDesign(p, size, kWidth, kHeight);

    inside(p);
    rimBand(p, M_PI, 2 * M_PI);
    handle(p);

    // The apples stand in one row, evenly spaced about the middle, tilted a
    // little this way and that so the row looks picked rather than printed.
    const qreal w = 24.5;
    const qreal h = w * kAppleHeight / kAppleWidth;
    const qreal spacing = apples >= 5 ? 23.5 : 25.5;
    static constexpr qreal kTilt[] = {-7, 5, -3, 6, -5};
    for (int i = 0; i < apples; ++i) {
        const qreal offset = (i - (apples - 1) / 2.0) * spacing;
        const qreal bottom = kRimCentre.y() + 19 - std::abs(offset) * 0.05;
        PainterScope one(p);
        p.translate(kRimCentre.x() + offset, bottom - h / 2);
        p.rotate(kTilt[i % 5]);
        kit::apple(p, QRectF(-w / 2, -h / 2, w, h));
    }

    wovenFront(p);
    rimBand(p, 0, M_PI);
}

}  // namespace

void basket0(QPainter& p, QSizeF size) { basketWithApples(p, size, 0); }
void basket1(QPainter& p, QSizeF size) { basketWithApples(p, size, 1); }
void basket2(QPainter& p, QSizeF size) { basketWithApples(p, size, 2); }
void basket3(QPainter& p, QSizeF size) { basketWithApples(p, size, 3); }
void basket4(QPainter& p, QSizeF size) { basketWithApples(p, size, 4); }
void basket5(QPainter& p, QSizeF size) { basketWithApples(p, size, 5); }

}  // namespace art::painters
