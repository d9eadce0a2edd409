// The program's emblem, a purple leaf, as a picture on the main menu and as
// the window icon; and the blue division sign.

#include <QLinearGradient>
#include <QPen>
#include <QRadialGradient>
#include <cmath>

#include "assets/art/paintkit.h"
#include "assets/art/painters.h"

namespace art::painters {

namespace {

using namespace kit;

// How the emblem is laid out and how much detail it carries.
struct LeafLayout {
    QPointF base;       // where the blade meets the stem
    QPointF tip;        // the point of the blade
    qreal width;        // across the blade at its widest
    qreal bend;         // how far the midrib bows, as a fraction of the length
    qreal stemLength;   // the stalk below the base
    qreal outline;      // width of the outline
    qreal midrib;       // width of the main vein
    qreal veinWidth;    // width of the side veins
    int veinPairs;      // pairs of side veins
};

// The midrib bows gently; every point of the blade is carried along with it
// so the veins stay on the leaf.
QPointF bent(QPointF pt, qreal length, qreal bend) {
    const qreal t = pt.x() / length;
    return QPointF(pt.x(), pt.y() - bend * length * 4 * t * (1 - t));
}

QPainterPath bentPath(const QPainterPath& straight, qreal length, qreal bend) {
    QPainterPath path = straight;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPointF pt = bent(QPointF(path.elementAt(i).x, path.elementAt(i).y), length, bend);
        path.setElementPositionAt(i, pt.x(), pt.y());
    }
    return path;
}

void emblemLeaf(QPainter& p, const LeafLayout& l) {
    PainterScope scope(p);
    const QPointF axis = l.tip - l.base;
    const qreal length = std::hypot(axis.x(), axis.y());
    p.translate(l.base);
    p.rotate(std::atan2(axis.y(), axis.x()) * 180 / kPi);

    // The stalk, a curl of darker purple below the blade.
    QPainterPath stem(QPointF(length * 0.04, 0));
    stem.cubicTo(QPointF(-l.stemLength * 0.4, 0.3), QPointF(-l.stemLength * 0.8, l.stemLength * 0.05),
                 QPointF(-l.stemLength, l.stemLength * 0.25));
    p.setPen(QPen(QColor(0x4a, 0x1a, 0x6e), l.midrib * 1.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stem);
    p.setPen(QPen(QColor(0x9a, 0x5c, 0xc4), l.midrib * 0.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stem.translated(0, -l.midrib * 0.25));

    const QPainterPath blade = bentPath(leafShape(length, l.width, 0.44), length, l.bend);

    // The blade: violet, brighter towards the tip where the light falls.
    QLinearGradient along(QPointF(0, 0), QPointF(length, 0));
    along.setColorAt(0.0, QColor(0x6a, 0x2c, 0xa8));
    along.setColorAt(0.55, QColor(0x9b, 0x4f, 0xd9));
    along.setColorAt(1.0, QColor(0xc8, 0x8c, 0xf2));
    p.setPen(Qt::NoPen);
    p.setBrush(along);
    p.drawPath(blade);

    // One half of the blade turns a little away from the light, which gives
    // the leaf its fold along the midrib. The shading is cut to the blade as a
    // path rather than by clipping, so the emblem also draws into an SVG,
    // which keeps no clip.
    {
        QPainterPath lower(QPointF(0, 0));
        for (int i = 1; i <= 16; ++i)
            lower.lineTo(bent(QPointF(length * i / 16.0, 0), length, l.bend));
        lower.lineTo(QPointF(length, l.width));
        lower.lineTo(QPointF(0, l.width));
        lower.closeSubpath();
        QLinearGradient shade(QPointF(0, 0), QPointF(0, l.width / 2));
        shade.setColorAt(0, QColor(0x3a, 0x0c, 0x66, 120));
        shade.setColorAt(1, QColor(0x3a, 0x0c, 0x66, 40));
        p.setBrush(shade);
        p.drawPath(lower.intersected(blade));

        // A soft sheen on the upper half.
        QRadialGradient sheen(bent(QPointF(length * 0.58, -l.width * 0.2), length, l.bend), l.width * 0.6);
        sheen.setColorAt(0, QColor(255, 235, 255, 110));
        sheen.setColorAt(1, QColor(255, 235, 255, 0));
        p.setBrush(sheen);
        p.drawPath(blade);
    }

    // Veins: the midrib and pairs of side veins curving towards the tip.
    const QColor vein(0xec, 0xd6, 0xff, 215);
    QPainterPath midrib(QPointF(0, 0));
    for (int i = 1; i <= 16; ++i)
        midrib.lineTo(bent(QPointF(length * 0.9 * i / 16.0, 0), length, l.bend));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(vein, l.midrib, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(midrib);

    QPainterPath veins;
    for (int i = 0; i < l.veinPairs; ++i) {
        // Few veins are spread over the middle of the blade, many over most
        // of its length.
        const qreal first = l.veinPairs <= 2 ? 0.3 : 0.16;
        const qreal span = l.veinPairs <= 2 ? 0.26 : 0.62;
        const qreal t = l.veinPairs == 1 ? 0.4 : first + span * i / (l.veinPairs - 1);
        const qreal x = length * t;
        const qreal reach = l.width * 0.42 * (1.0 - 0.55 * t);
        for (const qreal side : {-1.0, 1.0}) {
            veins.moveTo(bent(QPointF(x, 0), length, l.bend));
            veins.quadTo(bent(QPointF(x + reach * 0.5, side * reach * 0.55), length, l.bend),
                         bent(QPointF(x + reach * 1.25, side * reach), length, l.bend));
        }
    }
    p.setPen(QPen(QColor(0xe4, 0xc8, 0xff, 180), l.veinWidth, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(veins);

    p.setPen(QPen(QColor(0x3e, 0x12, 0x63), l.outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(blade);
}

}  // namespace

void purpleLeaf(QPainter& p, QSizeF size) {
    PainterScope scope(p);
    smooth(p);
    fitDesign(p, size, 60, 50);
    emblemLeaf(p, LeafLayout{QPointF(10.5, 40.5), QPointF(58, 3), 31, 0.07, 8, 1.0, 1.4, 0.8, 5});
}

void windowIcon(QPainter& p, QSizeF size) {
    PainterScope scope(p);
    smooth(p);
    fitDesign(p, size, 32, 32);
    // At icon sizes the leaf lies corner to corner to use the whole square,
    // with a bolder outline and only the larger veins, so it still reads at
    // sixteen pixels.
    emblemLeaf(p, LeafLayout{QPointF(5.5, 26.5), QPointF(31, 1), 19, 0.06, 4.5, 1.5, 1.5, 0.9, 2});
}

void divisionSign(QPainter& p, QSizeF size) {
    PainterScope scope(p);
    smooth(p);
    fitDesign(p, size, 22, 21);
    p.fillRect(QRectF(0, 0, 22, 21), Qt::white);

    QLinearGradient blue(0, 2, 0, 19);
    blue.setColorAt(0, QColor(0x3d, 0x8b, 0xff));
    blue.setColorAt(1, QColor(0x12, 0x4f, 0xd0));
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    // The bar lies on whole pixels at the design size so it stays sharp.
    p.drawRoundedRect(QRectF(3, 9, 16, 3), 1.3, 1.3);
    p.drawEllipse(QPointF(11, 4.5), 2.3, 2.3);
    p.drawEllipse(QPointF(11, 16.5), 2.3, 2.3);
}

}  // namespace art::painters
