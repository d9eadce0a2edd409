// The flower and the vegetable of the comparing windows: the yellow lily of
// `contrast` and the green pepper of `comp6`. Like the fruit they are flat,
// bright shapes lit from the upper left, with a soft highlight and a thin
// outline a shade darker than their colour.

#include <QLinearGradient>
#include <QPen>
#include <QRadialGradient>
#include <cmath>

#include "assets/art/comparingpainters.h"
#include "assets/art/paintkit.h"

namespace art::painters {

namespace {

using namespace kit;

constexpr qreal kLilyWidth = 60;
constexpr qreal kLilyHeight = 63;
const QPointF kLilyHeart(30, 23);

// One tepal of the lily, from the heart of the flower outwards along
// `angle` (degrees, 0 = to the right): deep orange at the throat, golden
// along the blade, pale at the tip, with a fold down its middle and a few
// freckles near the throat.
void tepal(QPainter& p, qreal angle, qreal length, qreal width, std::uint32_t seed) {
    PainterScope scope(p);
    p.translate(kLilyHeart);
    p.rotate(angle);
    const QPainterPath blade = leafShape(length, width, 0.5);
    QLinearGradient g(0, 0, length, 0);
    g.setColorAt(0.0, QColor(0xf0, 0x6a, 0x0a));
    g.setColorAt(0.3, QColor(0xff, 0xb0, 0x14));
    g.setColorAt(0.7, QColor(0xff, 0xd8, 0x2a));
    g.setColorAt(1.0, QColor(0xff, 0xf0, 0x84));
    p.setPen(QPen(QColor(0xc2, 0x78, 0x00), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(blade);

    // The fold: a light ridge beside a shaded groove.
    p.setPen(QPen(QColor(0xff, 0xf6, 0xc0, 200), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3, -0.6), QPointF(length * 0.86, -0.3));
    p.setPen(QPen(QColor(0xd0, 0x7c, 0x00, 150), 0.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3, 0.6), QPointF(length * 0.8, 0.4));

    Scatter rng(seed);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9a, 0x34, 0x08, 210));
    for (int i = 0; i < 4; ++i) {
        const qreal x = rng.between(4, length * 0.42);
        const qreal y = rng.between(-width * 0.22, width * 0.22);
        p.drawEllipse(QPointF(x, y), 0.55, 0.45);
    }
}

// A stamen: a pale green filament ending in a rust-brown anther.
void stamen(QPainter& p, qreal angle, qreal length) {
    PainterScope scope(p);
    p.translate(kLilyHeart);
    p.rotate(angle);
    QPainterPath filament(QPointF(0, 0));
    filament.quadTo(QPointF(length * 0.6, -1.2), QPointF(length, -0.4));
    p.setPen(QPen(QColor(0xa8, 0xb8, 0x3a), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(filament);
    p.setPen(QPen(QColor(0x6a, 0x2c, 0x08), 0.35));
    p.setBrush(QColor(0xc0, 0x58, 0x12));
    p.drawEllipse(QPointF(length, -0.4), 1.3, 0.65);
}

void lilyLeaf(QPainter& p, QPointF base, qreal angle, qreal length, qreal width) {
    PainterScope scope(p);
    p.translate(base);
    p.rotate(angle);
    QLinearGradient g(0, -width / 2, 0, width / 2);
    g.setColorAt(0, QColor(0x8e, 0xd0, 0x4c));
    g.setColorAt(1, QColor(0x2c, 0x80, 0x26));
    p.setPen(QPen(QColor(0x22, 0x5e, 0x1a), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(leafShape(length, width, 0.35));
    p.setPen(QPen(QColor(0x2f, 0x7d, 0x22, 190), 0.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(1, 0), QPointF(length * 0.85, 0));
}

void paintLily(QPainter& p) {
    // The stem and its two long leaves.
    QPainterPath stem(QPointF(30, 30));
    stem.cubicTo(QPointF(31, 42), QPointF(28.5, 52), QPointF(29.5, 63));
    p.setPen(QPen(QColor(0x2a, 0x72, 0x22), 2.6, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stem);
    p.setPen(QPen(QColor(0x7c, 0xc0, 0x48), 0.9, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(stem.translated(-0.6, 0));
    lilyLeaf(p, QPointF(29.5, 58), -152, 24, 6);
    lilyLeaf(p, QPointF(30.2, 52), -32, 23, 5.6);

    // The three outer tepals lie behind and between the three inner ones.
    tepal(p, -90, 23, 10.5, 3);
    tepal(p, 30, 23, 10.5, 5);
    tepal(p, 150, 23, 10.5, 7);
    tepal(p, -30, 24, 12.5, 11);
    tepal(p, 90, 21, 12.5, 13);
    tepal(p, 210, 24, 12.5, 17);

    // The green-gold throat, then the stamens and the longer pistil.
    QRadialGradient throat(kLilyHeart, 6);
    throat.setColorAt(0, QColor(0xb8, 0xc8, 0x3a));
    throat.setColorAt(0.6, QColor(0xe8, 0x86, 0x12, 200));
    throat.setColorAt(1, QColor(0xf0, 0x6a, 0x0a, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(throat);
    p.drawEllipse(kLilyHeart, 6, 6);
    for (int i = 0; i < 6; ++i)
        stamen(p, -75 + 60 * i, 12.5 + (i % 2) * 1.5);
    {
        PainterScope scope(p);
        p.translate(kLilyHeart);
        p.rotate(-62);
        p.setPen(QPen(QColor(0xc8, 0xdc, 0x6a), 1.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, 0), QPointF(10.5, 0));
        p.setPen(QPen(QColor(0x4a, 0x6e, 0x1a), 0.35));
        p.setBrush(QColor(0x86, 0xac, 0x36));
        p.drawEllipse(QPointF(11, 0), 1.1, 1.1);
    }
}

constexpr qreal kPepperWidth = 30;
constexpr qreal kPepperHeight = 27;

void paintPepper(QPainter& p) {
    // The body: two broad shoulders under the stalk, sides swelling out and
    // three lobes at the bottom.
    QPainterPath body(QPointF(15, 7.4));
    body.cubicTo(QPointF(18.5, 5.6), QPointF(25.5, 5.4), QPointF(27.4, 9.6));
    body.cubicTo(QPointF(29.2, 13.8), QPointF(28.2, 20.4), QPointF(25.6, 23.6));
    body.cubicTo(QPointF(24.2, 25.6), QPointF(21.4, 26.2), QPointF(19.8, 24.6));
    body.cubicTo(QPointF(18.4, 26.6), QPointF(11.8, 26.8), QPointF(10.2, 24.7));
    body.cubicTo(QPointF(8.4, 26.2), QPointF(5.6, 25.4), QPointF(4.4, 23.4));
    body.cubicTo(QPointF(1.8, 20.2), QPointF(0.8, 13.8), QPointF(2.6, 9.6));
    body.cubicTo(QPointF(4.5, 5.4), QPointF(11.5, 5.6), QPointF(15, 7.4));
    body.closeSubpath();
    QRadialGradient g(QPointF(10, 12), 19, QPointF(9, 11));
    g.setColorAt(0.0, QColor(0x9a, 0xe4, 0x52));
    g.setColorAt(0.35, QColor(0x4c, 0xb0, 0x2c));
    g.setColorAt(0.8, QColor(0x23, 0x7a, 0x18));
    g.setColorAt(1.0, QColor(0x12, 0x4c, 0x0e));
    p.setPen(QPen(QColor(0x10, 0x44, 0x0c), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(body);

    // The grooves between the lobes, shaded, each with a light edge.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x14, 0x50, 0x10, 190), 0.9, Qt::SolidLine, Qt::RoundCap));
    QPainterPath grooves(QPointF(10.6, 9.4));
    grooves.cubicTo(QPointF(9.2, 14), QPointF(9.4, 20), QPointF(10.2, 24.4));
    grooves.moveTo(QPointF(19.4, 9.4));
    grooves.cubicTo(QPointF(20.8, 14), QPointF(20.6, 20), QPointF(19.8, 24.3));
    p.drawPath(grooves);
    p.setPen(QPen(QColor(0xb4, 0xee, 0x7a, 120), 0.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(grooves.translated(0.8, 0));

    // Gloss on the lit lobe.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 190));
    p.save();
    p.translate(6.2, 14.5);
    p.rotate(12);
    p.drawEllipse(QRectF(-1.1, -3.6, 2.2, 7.2));
    p.restore();
    p.setBrush(QColor(255, 255, 255, 130));
    p.drawEllipse(QPointF(13.4, 10.6), 1.3, 0.8);

    // The cap the stalk grows from, and the stalk bending to the right.
    QPainterPath cap(QPointF(10.4, 7.6));
    cap.quadTo(QPointF(15, 3.8), QPointF(19.6, 7.6));
    cap.quadTo(QPointF(15, 9.4), QPointF(10.4, 7.6));
    p.setPen(QPen(QColor(0x2a, 0x4a, 0x14), 0.6));
    p.setBrush(QColor(0x4e, 0x7e, 0x22));
    p.drawPath(cap);
    QPainterPath stalk(QPointF(15, 6.6));
    stalk.cubicTo(QPointF(15, 3.6), QPointF(16.4, 1.6), QPointF(19.2, 0.9));
    p.setPen(QPen(QColor(0x3c, 0x5e, 0x1a), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stalk);
    p.setPen(QPen(QColor(0x8c, 0xb0, 0x50), 0.7, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stalk.translated(-0.4, -0.2));
}

}  // namespace

void yellowLily(QPainter& p, QSizeF size) {
    PainterScope scope(p);
    smooth(p);
    fitDesign(p, size, kLilyWidth, kLilyHeight);
    paintLily(p);
}

void greenPepper(QPainter& p, QSizeF size) {
    PainterScope scope(p);
    smooth(p);
    fitDesign(p, size, kPepperWidth, kPepperHeight);
    paintPepper(p);
}

}  // namespace art::painters
