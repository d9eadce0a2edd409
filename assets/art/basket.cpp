// The wicker basket of the counting exercises, empty or holding one to five
// apples. Every picture is the same basket drawn by one painter: the inside
// and the back of the rim first, then the handle and the apples, and last the
// woven front and the front of the rim, which hides the apples' lower halves
// so they sit in the basket rather than in front of it.

#include <QImage>
#include <QLinearGradient>
#include <QPen>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <array>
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
// towards the viewer).
QPointF rimPoint(qreal a) { return kRimCentre + QPointF(std::cos(a) * kRimRx, std::sin(a) * kRimRy); }

// The half-width of the body at height y, from the rim down to the bottom.
qreal bodyHalfWidth(qreal y) {
    const qreal t = std::clamp((y - kRimCentre.y()) / (kBottom - kRimCentre.y()), 0.0, 1.0);
    // A gentle belly: the sides bow outwards before tucking in.
    return kRimRx + (kBottomHalfWidth - kRimRx) * (t * t * 0.85 + t * 0.15);
}

QPainterPath bodyPath() {
    QPainterPath path(rimPoint(kPi));
    // Down the left side.
    for (int i = 1; i <= 12; ++i) {
        const qreal y = kRimCentre.y() + (kBottom - 4 - kRimCentre.y()) * i / 12.0;
        path.lineTo(kRimCentre.x() - bodyHalfWidth(y), y);
    }
    // Rounded corners into the flat bottom.
    path.quadTo(QPointF(kRimCentre.x() - kBottomHalfWidth, kBottom),
                QPointF(kRimCentre.x() - kBottomHalfWidth + 8, kBottom));
    path.lineTo(kRimCentre.x() + kBottomHalfWidth - 8, kBottom);
    path.quadTo(QPointF(kRimCentre.x() + kBottomHalfWidth, kBottom),
                QPointF(kRimCentre.x() + bodyHalfWidth(kBottom - 4), kBottom - 4));
    for (int i = 11; i >= 0; --i) {
        const qreal y = kRimCentre.y() + (kBottom - 4 - kRimCentre.y()) * i / 12.0;
        path.lineTo(kRimCentre.x() + bodyHalfWidth(y), y);
    }
    // Back along the front edge of the rim.
    for (int i = 1; i <= 24; ++i)
        path.lineTo(rimPoint(kPi * i / 24.0));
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
    // The woven inside of the back wall, faint in the shade. The lines are
    // opaque, a little lighter than the hollow: translucent lines over such
    // a width cost far more.
    p.setPen(QPen(QColor(0x86, 0x52, 0x22), 1.0));
    for (int i = 1; i <= 3; ++i) {
        p.drawArc(QRectF(kRimCentre.x() - kRimRx + 2, kRimCentre.y() - kRimRy + i * 3.0, 2 * (kRimRx - 2),
                         2 * (kRimRy - i * 1.5)),
                  20 * 16, 140 * 16);
    }
}

// The rim is a thick twisted band; `from` and `to` are the angles it runs
// between, so the back and the front halves can be drawn at different times.
void rimBand(QPainter& p, qreal from, qreal to) {
    // Qt measures arc angles in degrees, counter-clockwise on the screen.
    const QRectF ellipse(kRimCentre.x() - kRimRx, kRimCentre.y() - kRimRy, 2 * kRimRx, 2 * kRimRy);
    QPainterPath band;
    band.arcMoveTo(ellipse, -from * 180 / kPi);
    band.arcTo(ellipse, -from * 180 / kPi, -(to - from) * 180 / kPi);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kWickerLine, 8.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(band);
    p.setPen(QPen(kWicker, 6.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(band);
    p.setPen(QPen(kWickerLight, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(band.translated(0, -1.2));

    // The twist: short slanted strokes across the band.
    constexpr int kTwists = 30;
    std::array<QLineF, kTwists> twists;
    for (int i = 0; i < kTwists; ++i) {
        const qreal a = from + (to - from) * (i + 0.5) / kTwists;
        const QPointF c = rimPoint(a);
        const QPointF tangent(-std::sin(a) * kRimRx, std::cos(a) * kRimRy);
        const QPointF t = tangent / std::sqrt(QPointF::dotProduct(tangent, tangent));
        const QPointF n(-t.y(), t.x());
        twists[static_cast<std::size_t>(i)] = QLineF(c - n * 3.0 - t * 1.4, c + n * 3.0 + t * 1.4);
    }
    p.setPen(QPen(kWickerDark, 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLines(twists.data(), static_cast<int>(twists.size()));
}

void handle(QPainter& p) {
    const QPointF from(kRimCentre.x() - kRimRx + 8, kRimCentre.y() - 1);
    const QPointF c1(kRimCentre.x() - kRimRx + 6, -6);
    const QPointF c2(kRimCentre.x() + kRimRx - 6, -6);
    const QPointF to(kRimCentre.x() + kRimRx - 8, kRimCentre.y() - 1);
    QPainterPath arc(from);
    arc.cubicTo(c1, c2, to);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kWickerLine, 7.6, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(arc);
    p.setPen(QPen(kWicker, 6.0, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(arc);
    p.setPen(QPen(kWickerLight, 2.2, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(arc.translated(-0.6, -1.0));

    // Twisted strands wound around the handle, spaced evenly along the
    // curve's parameter, which is close enough to even along its length.
    constexpr int kTwists = 28;
    std::array<QLineF, kTwists - 1> twists;
    for (int i = 1; i < kTwists; ++i) {
        const qreal t = static_cast<qreal>(i) / kTwists;
        const qreal mt = 1 - t;
        const QPointF at = from * (mt * mt * mt) + c1 * (3 * mt * mt * t) + c2 * (3 * mt * t * t) + to * (t * t * t);
        const QPointF tangent = (c1 - from) * (3 * mt * mt) + (c2 - c1) * (6 * mt * t) + (to - c2) * (3 * t * t);
        const QPointF dir = tangent / std::sqrt(QPointF::dotProduct(tangent, tangent));
        const QPointF n(-dir.y(), dir.x());
        twists[static_cast<std::size_t>(i - 1)] = QLineF(at - n * 2.8 - dir * 1.3, at + n * 2.8 + dir * 1.3);
    }
    p.setPen(QPen(kWickerDark, 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLines(twists.data(), static_cast<int>(twists.size()));
}

// The colour of the woven wall at a point of the design, `pixel` design
// pixels across one device pixel (for smooth edges between the strands).
//
// The wall is a round seen from the front: a point at `s` (-1 at the left
// edge, 1 at the right) of the half-width lies on the round where the wall
// faces the viewer by cos = sqrt(1 - s * s). Rows of weavers follow the round
// (they dip towards the viewer in the middle), and each row is split into
// pieces evenly spaced in `s`, so pieces get narrower towards the sides,
// where the wall turns away. Alternate rows are staggered by half a piece,
// as weavers pass over and under the upright stakes in turn.
struct Rgb {
    float r, g, b;
};

Rgb rgb(const QColor& c) {
    return Rgb{static_cast<float>(c.redF()), static_cast<float>(c.greenF()), static_cast<float>(c.blueF())};
}

Rgb mix(const Rgb& a, const Rgb& b, qreal t) {
    const auto f = static_cast<float>(std::clamp(t, 0.0, 1.0));
    return Rgb{a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f};
}

Rgb wickerAt(qreal x, qreal y, qreal pixel) {
    constexpr qreal kRowHeight = 5.2;
    constexpr int kPieces = 11;
    const qreal halfWidth = bodyHalfWidth(y);
    const qreal s = std::clamp((x - kRimCentre.x()) / halfWidth, -0.999, 0.999);
    const qreal facing = std::sqrt(1 - s * s);
    const qreal rowRy = kRimRy * (halfWidth / kRimRx);

    const qreal v = (y - rowRy * facing - (kRimCentre.y() + 3.2)) / kRowHeight + 0.5;
    const qreal row = std::floor(v);
    const bool odd = static_cast<int>(row) % 2 != 0;
    const qreal u = (s + 1) * kPieces / 2 - (odd ? 0.5 : 0.0);
    const qreal piece = std::floor(u);

    // Where in its piece the point lies, in design pixels from the piece's
    // middle; the piece is a rounded bar, foreshortened at the sides.
    const qreal slope = rowRy * s / (std::max(facing, 0.15) * halfWidth);
    const qreal stretch = std::sqrt(1 + slope * slope);
    const qreal length = halfWidth * 2.0 / kPieces * stretch;
    const qreal px = (u - piece - 0.5) * length;
    const qreal py = (v - row - 0.5) * kRowHeight;
    const qreal halfL = length / 2 - 0.5;
    const qreal halfH = kRowHeight / 2 - 0.25;
    const qreal radius = std::min(2.4, std::min(halfH, std::max(0.1, halfL)));
    const qreal qx = std::abs(px) - (halfL - radius);
    const qreal qy = std::abs(py) - (halfH - radius);
    const qreal ox = std::max(qx, 0.0);
    const qreal oy = std::max(qy, 0.0);
    const qreal outside = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - radius;

    // Each strand is rounded, lit from above: brightest a little above its
    // middle. Pieces differ slightly in colour, as real wicker does.
    const qreal across = (py / halfH + 0.25) / 1.25;
    qreal light = 0.9 - 0.55 * across * across;
    const auto tone =
        static_cast<int>(hashUnit(static_cast<std::int32_t>(piece), static_cast<std::int32_t>(row), 41u) * 3);
    light *= tone == 0 ? 0.86 : (tone == 1 ? 0.97 : 1.04);
    // Darker where a strand bends behind its stake.
    const qreal toEnd = std::clamp((std::abs(px) - (halfL - 3.0)) / 3.0, 0.0, 1.0);
    light *= 1.0 - 0.3 * toEnd * toEnd;

    static const Rgb dark = rgb(kWickerDark);
    static const Rgb mid = rgb(kWicker);
    static const Rgb bright = rgb(kWickerLight);
    static const Rgb line = rgb(kWickerLine);
    Rgb colour = light < 0.5 ? mix(dark, mid, light / 0.5) : mix(mid, bright, (light - 0.5) / 0.5);

    // The dark line between strands, smoothed over one device pixel.
    constexpr qreal kLine = 0.55;
    colour = mix(line, colour, (-outside - kLine) / pixel + 0.5);

    // The round of the wall: darker where it turns away at the sides,
    // brightest front left where the sun falls, darker towards the bottom
    // and in the shadow just under the rim.
    const qreal sunny = std::max(0.0, 1.0 - ((s + 0.25) / 0.55) * ((s + 0.25) / 0.55));
    qreal shade = 0.6 + 0.4 * facing + 0.12 * sunny * sunny;
    const qreal down = (y - kRimCentre.y()) / (kBottom - kRimCentre.y());
    shade *= 1.0 - 0.3 * std::clamp((down - 0.6) / 0.4, 0.0, 1.0);
    shade *= 1.0 - 0.3 * std::clamp(1.0 - (y - (kRimCentre.y() + kRimRy * facing)) / 7.0, 0.0, 1.0);
    const auto f = static_cast<float>(shade);
    return Rgb{colour.r * f, colour.g * f, colour.b * f};
}

// The woven front of the basket, computed pixel by pixel: a hundred small
// shaded strands drawn one by one would cost several times more.
void wovenFront(QPainter& p) {
    const QPainterPath body = bodyPath();
    const QTransform toDevice = p.deviceTransform();
    const QRect area = toDevice.mapRect(body.boundingRect()).toAlignedRect();
    const QImage coverage = deviceCoverage(p, body, area);
    const QTransform toDesign = toDevice.inverted();
    const qreal pixel = 1.0 / std::sqrt(std::abs(toDevice.determinant()));

    QImage wall(area.size(), QImage::Format_ARGB32_Premultiplied);
    for (int j = 0; j < area.height(); ++j) {
        const auto* cover = reinterpret_cast<const QRgb*>(coverage.constScanLine(j));
        auto* line = reinterpret_cast<QRgb*>(wall.scanLine(j));
        for (int i = 0; i < area.width(); ++i) {
            const int alpha = qAlpha(cover[i]);
            if (alpha == 0) {
                line[i] = 0;
                continue;
            }
            const QPointF at = toDesign.map(QPointF(area.x() + i + 0.5, area.y() + j + 0.5));
            const Rgb c = wickerAt(at.x(), at.y(), pixel);
            const auto channel = [alpha](float v) {
                return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * static_cast<float>(alpha) + 0.5f);
            };
            line[i] = qRgba(channel(c.r), channel(c.g), channel(c.b), alpha);
        }
    }
    drawDevicePixels(p, area.topLeft(), wall, wall.rect());

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kWickerLine, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(body);
}

void basketWithApples(QPainter& p, QSizeF size, int apples) {
    PainterScope scope(p);
    smooth(p);
    fitDesign(p, size, kWidth, kHeight);

    inside(p);
    rimBand(p, kPi, 2 * kPi);
    handle(p);

    // The apples stand upright in one row, evenly spaced about the middle,
    // all alike so that a child counts them at a glance. One apple is drawn
    // in device pixels and copied into each place, which costs far less than
    // drawing its shaded shapes again for every apple.
    if (apples > 0) {
        const qreal w = 27;
        const qreal h = w * kAppleHeight / kAppleWidth;
        const qreal spacing = apples >= 5 ? 24.5 : 27.5;
        const QTransform toDevice = p.deviceTransform();
        const qreal sx = std::sqrt(toDevice.m11() * toDevice.m11() + toDevice.m12() * toDevice.m12());
        const qreal sy = std::sqrt(toDevice.m21() * toDevice.m21() + toDevice.m22() * toDevice.m22());
        constexpr int kMargin = 1;
        QImage stamp(static_cast<int>(std::ceil(w * sx)) + 2 * kMargin,
                     static_cast<int>(std::ceil(h * sy)) + 2 * kMargin, QImage::Format_ARGB32_Premultiplied);
        stamp.fill(Qt::transparent);
        {
            QPainter s(&stamp);
            smooth(s);
            s.translate(kMargin, kMargin);
            s.scale(sx, sy);
            kit::apple(s, QRectF(0, 0, w, h));
        }
        for (int i = 0; i < apples; ++i) {
            const qreal offset = (i - (apples - 1) / 2.0) * spacing;
            const QPointF topLeft(kRimCentre.x() + offset - w / 2, kRimCentre.y() + 13.5 - h);
            const QPointF device = toDevice.map(topLeft) - QPointF(kMargin, kMargin);
            drawDevicePixels(p, device.toPoint(), stamp, stamp.rect());
        }
    }

    wovenFront(p);
    rimBand(p, 0, kPi);
}

}  // namespace

void basket0(QPainter& p, QSizeF size) { basketWithApples(p, size, 0); }
void basket1(QPainter& p, QSizeF size) { basketWithApples(p, size, 1); }
void basket2(QPainter& p, QSizeF size) { basketWithApples(p, size, 2); }
void basket3(QPainter& p, QSizeF size) { basketWithApples(p, size, 3); }
void basket4(QPainter& p, QSizeF size) { basketWithApples(p, size, 4); }
void basket5(QPainter& p, QSizeF size) { basketWithApples(p, size, 5); }

}  // namespace art::painters
