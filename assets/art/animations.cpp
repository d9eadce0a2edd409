// The start screen's two animations, painted frame by frame: a golden
// calabash gourd swinging gently from its vine, and a narrow strip of autumn
// leaves drifting down. The program paints their frames at its windows'
// scale; tools/make_animations writes the same frames as the GIF files that
// lie beside the program (and that a teacher may replace).

#include "assets/art/animations.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {

namespace {

constexpr double Pi = std::numbers::pi;

// ---------------------------------------------------------------------------
// The swinging gourd

const QSize HuluSize(38, 59);
constexpr int HuluFrames = 16;
constexpr int HuluDelayMs = 80;
// The swing is as wide as the picture allows: at this angle the lower bulb
// just stays clear of the picture's side edges.
constexpr double HuluSwingDegrees = 11.0;

// The gourd's outline, in a frame whose origin is the point it hangs from.
// Two bulbs, the lower one larger, joined by a narrow waist.
QPainterPath gourdOutline() {
    QPainterPath path;
    path.moveTo(0, 20.5);
    path.cubicTo(4.0, 20.5, 6.6, 24.2, 6.6, 28.6);
    path.cubicTo(6.6, 32.0, 3.7, 33.4, 3.7, 35.6);
    path.cubicTo(3.7, 38.0, 9.0, 40.0, 9.0, 46.5);
    path.cubicTo(9.0, 52.6, 5.0, 56.5, 0, 56.5);
    path.cubicTo(-5.0, 56.5, -9.0, 52.6, -9.0, 46.5);
    path.cubicTo(-9.0, 40.0, -3.7, 38.0, -3.7, 35.6);
    path.cubicTo(-3.7, 33.4, -6.6, 32.0, -6.6, 28.6);
    path.cubicTo(-6.6, 24.2, -4.0, 20.5, 0, 20.5);
    path.closeSubpath();
    return path;
}

QRadialGradient bulbGradient(QPointF centre, double radius) {
    // Lit from the upper left: a pale gold highlight, a warm golden-orange
    // body and a deeper orange towards the far edge.
    QRadialGradient g(centre, radius, centre + QPointF(-0.6, -0.8));
    g.setColorAt(0.00, QColor(0xff, 0xf0, 0xb0));
    g.setColorAt(0.30, QColor(0xfd, 0xc8, 0x4a));
    g.setColorAt(0.70, QColor(0xf5, 0xa3, 0x24));
    g.setColorAt(1.00, QColor(0xdc, 0x7a, 0x1a));
    return g;
}

void paintVineLeaf(QPainter& p, double angleDegrees) {
    p.save();
    p.translate(-0.8, 6.2);
    p.rotate(angleDegrees);
    // A broad, heart-based leaf lying along +x from its stalk.
    QPainterPath leaf;
    leaf.moveTo(1.0, 0);
    leaf.cubicTo(0.0, -3.6, 5.0, -5.4, 8.4, -3.2);
    leaf.cubicTo(10.0, -2.2, 11.2, -0.8, 12.0, 0);
    leaf.cubicTo(11.2, 0.9, 10.0, 2.4, 8.4, 3.4);
    leaf.cubicTo(5.0, 5.6, 0.0, 3.8, 1.0, 0);
    leaf.closeSubpath();

    QLinearGradient fill(QPointF(2, -4), QPointF(8, 4));
    fill.setColorAt(0.0, QColor(0x9c, 0xd2, 0x4f));
    fill.setColorAt(1.0, QColor(0x4b, 0x9a, 0x2c));
    p.setPen(QPen(QColor(0x2e, 0x66, 0x1c), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(leaf);

    // The midrib and a pair of side veins, a little paler than the leaf.
    p.setPen(QPen(QColor(0xd4, 0xea, 0x9a), 0.55, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(1.2, 0), QPointF(10.5, 0));
    p.drawLine(QPointF(4.5, 0), QPointF(6.6, -2.4));
    p.drawLine(QPointF(4.5, 0), QPointF(6.6, 2.5));
    p.restore();
}

void paintTendril(QPainter& p) {
    // A curl that winds inwards, starting where it leaves the stalk.
    QPainterPath curl;
    const QPointF centre(5.4, 12.6);
    curl.moveTo(0.4, 10.0);
    constexpr int Steps = 60;
    for (int i = 0; i <= Steps; ++i) {
        const double s = double(i) / Steps;
        const double r = 3.8 * (1.0 - 0.6 * s);
        const double a = Pi * 1.1 + s * 2.4 * Pi;
        curl.lineTo(centre + QPointF(r * std::cos(a), r * std::sin(a)));
    }
    p.setPen(QPen(QColor(0x9c, 0xd0, 0x48), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curl);
}

void paintGourd(QPainter& p, double swingDegrees, double leafLagDegrees) {
    p.translate(HuluSize.width() / 2.0, 0);
    p.rotate(swingDegrees);

    // The stalk starts above the picture so the gourd hangs from its edge.
    QPainterPath stalk;
    stalk.moveTo(0, -2);
    stalk.cubicTo(1.6, 5.0, -1.4, 13.0, 0, 21.0);
    p.setPen(QPen(QColor(0x6a, 0x74, 0x22), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stalk);

    paintTendril(p);
    paintVineLeaf(p, 152.0 + leafLagDegrees);

    const QPainterPath outline = gourdOutline();
    p.setPen(Qt::NoPen);
    p.setBrush(bulbGradient(QPointF(-3.0, 43.0), 13.5));
    p.drawPath(outline);
    // The upper bulb has its own rounding; its edge meets the lower bulb's
    // at the waist, where the cord hides the join.
    p.save();
    p.setClipRect(QRectF(-20, 0, 40, 35.6));
    p.setBrush(bulbGradient(QPointF(-2.2, 26.2), 9.2));
    p.drawPath(outline);
    p.restore();

    // Soft white highlights give the glossy skin.
    p.setBrush(QColor(255, 255, 255, 150));
    p.save();
    p.translate(-4.3, 43.0);
    p.rotate(18);
    p.drawEllipse(QPointF(0, 0), 1.5, 3.2);
    p.restore();
    p.save();
    p.translate(-3.0, 26.6);
    p.rotate(18);
    p.drawEllipse(QPointF(0, 0), 1.0, 2.0);
    p.restore();
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(QPointF(-2.3, 39.8), 0.7, 0.7);

    // A red cord tied round the waist, as gourds are hung for luck.
    p.save();
    p.setClipPath(outline);
    p.setBrush(QColor(0xd9, 0x2b, 0x22));
    p.drawRect(QRectF(-6, 34.5, 12, 2.2));
    p.setBrush(QColor(0xff, 0x8a, 0x6a));
    p.drawRect(QRectF(-6, 34.8, 12, 0.5));
    p.restore();

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xa0, 0x52, 0x10), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(outline);

    // The little green cap where the stalk joins the gourd.
    QPainterPath cap;
    cap.moveTo(-3.2, 21.6);
    cap.cubicTo(-2.4, 19.4, 2.4, 19.4, 3.2, 21.6);
    cap.cubicTo(1.8, 22.6, -1.8, 22.6, -3.2, 21.6);
    cap.closeSubpath();
    p.setPen(QPen(QColor(0x35, 0x5e, 0x18), 0.6));
    p.setBrush(QColor(0x5e, 0x92, 0x2c));
    p.drawPath(cap);
}

void paintHuluFrame(QPainter& p, int frame) {
    // One whole swing per loop. A pendulum moves fastest through the bottom
    // and slows at either end, which a sine gives exactly; the leaf trails a
    // little behind the motion, so it lags by the velocity's sign.
    const double phase = 2.0 * Pi * frame / HuluFrames;
    const double swing = HuluSwingDegrees * std::sin(phase);
    const double lag = -6.0 * std::cos(phase);
    p.save();
    paintGourd(p, swing, lag);
    p.restore();
}

// ---------------------------------------------------------------------------
// The falling leaves

const QSize LeavesSize(41, 337);
constexpr int LeavesFrames = 40;
constexpr int LeavesDelayMs = 80;
// How far above the strip a leaf's centre starts: far enough that no part of
// it, stalk included, shows when it reappears at the top.
constexpr double LeafMargin = 18.0;

enum class LeafShape { Oval, Slender, Maple, Ginkgo };

struct FallingLeaf {
    LeafShape shape;
    QColor colour;
    double size;        // length of the leaf, in pixels
    double start;       // fraction of its fall already done in frame 0
    double fallLength;  // distance it covers in one loop; at least the strip plus margins
    double centreX;
    double sway;        // sideways amplitude
    int swayCycles;     // whole side-to-side cycles per loop
    double swayPhase;
    double tilt;        // base angle of the leaf, in degrees
    double rock;        // how far it rocks with the sway, in degrees
    int flips;          // whole turns over per loop; 0 for a leaf that only rocks
};

// Lengths are chosen so that every leaf comes back to where it began after
// one loop: each falls exactly its fall length and sways and turns a whole
// number of times. A longer fall length makes a leaf fall faster and spend
// part of the loop out of sight, which spaces the leaves irregularly.
const FallingLeaf Leaves[] = {
    {LeafShape::Oval, QColor(0x7c, 0xc2, 0x3e), 20.0, 0.00, 380, 20.5, 7.0, 1, 0.0, 35, 28, 0},
    {LeafShape::Maple, QColor(0xf2, 0x84, 0x1c), 21.0, 0.22, 420, 21.0, 6.5, 1, 2.1, -20, 30, 1},
    {LeafShape::Slender, QColor(0xbc, 0xd6, 0x3a), 20.0, 0.47, 380, 19.5, 7.5, 1, 4.0, 60, 25, 0},
    {LeafShape::Oval, QColor(0xe5, 0x5a, 0x26), 18.0, 0.68, 400, 21.5, 6.5, 2, 1.0, -40, 22, 1},
    {LeafShape::Ginkgo, QColor(0xf8, 0xc8, 0x2e), 17.0, 0.78, 440, 20.0, 7.0, 1, 5.2, 10, 26, 0},
};

QColor shade(const QColor& c, double factor) {
    return factor >= 1.0 ? c.lighter(int(100 * factor)) : c.darker(int(100 / factor));
}

// A pointed oval from the origin out to a tip at the given angle.
QPainterPath lobe(double angleDegrees, double length, double width) {
    QPainterPath path;
    path.moveTo(0, 0);
    path.cubicTo(length * 0.25, width * 0.7, length * 0.7, width * 0.55, length, 0);
    path.cubicTo(length * 0.7, -width * 0.55, length * 0.25, -width * 0.7, 0, 0);
    path.closeSubpath();
    QTransform turn;
    turn.rotate(angleDegrees);
    return turn.map(path);
}

// Leaves are laid out pointing up (towards -y), with the stalk at the bottom.
QPainterPath leafPath(LeafShape shape, double length) {
    const double h = length / 2.0;
    QPainterPath path;
    switch (shape) {
    case LeafShape::Oval:
    case LeafShape::Slender: {
        const double w = shape == LeafShape::Oval ? length * 0.34 : length * 0.22;
        path.moveTo(0, -h);
        path.cubicTo(w * 1.1, -h * 0.55, w * 1.05, h * 0.45, 0, h * 0.8);
        path.cubicTo(-w * 1.05, h * 0.45, -w * 1.1, -h * 0.55, 0, -h);
        path.closeSubpath();
        break;
    }
    case LeafShape::Maple: {
        // A palm of five pointed lobes, each an oval running out from the
        // base of the stalk: a long one at the top, two broad ones to the
        // sides and two small ones below.
        const double r = length * 0.62;
        path.setFillRule(Qt::WindingFill);
        const struct { double angle, length, width; } lobes[] = {
            {-90, 1.0, 0.62}, {-35, 0.86, 0.58}, {-145, 0.86, 0.58}, {20, 0.5, 0.42}, {160, 0.5, 0.42},
        };
        for (const auto& l : lobes)
            path = path.united(lobe(l.angle, r * l.length, r * l.width));
        path.translate(0, h * 0.3);
        break;
    }
    case LeafShape::Ginkgo: {
        // A fan on a short stem, its wavy outer edge cleft in the middle.
        const QPointF base(0, h * 0.55);
        const double r = length * 0.82;
        constexpr double Spread = 58.0;
        path.moveTo(base);
        constexpr int Steps = 24;
        for (int i = 0; i <= Steps; ++i) {
            const double s = double(i) / Steps;            // 0 at the left edge, 1 at the right
            const double a = (-90.0 - Spread + 2.0 * Spread * s) * Pi / 180.0;
            double rr = r * (1.0 + 0.025 * std::sin(s * 6.0 * Pi));
            // Rounded outer corners and a shallow cleft at the middle.
            rr *= 1.0 - 0.25 * std::pow(std::abs(2.0 * s - 1.0), 6.0);
            rr *= 1.0 - 0.12 * std::exp(-std::pow((s - 0.5) / 0.04, 2.0));
            path.lineTo(base + QPointF(rr * std::cos(a), rr * std::sin(a)));
        }
        path.closeSubpath();
        break;
    }
    }
    return path;
}

void paintLeaf(QPainter& p, const FallingLeaf& leaf, double flip) {
    // Seen edge-on while it turns over, a leaf narrows; it is never drawn
    // thinner than a sliver so that it does not vanish for a frame.
    const double facing = std::cos(flip);
    const double squeeze = std::copysign(std::max(0.38, std::abs(facing)), facing);
    const bool back = facing < 0;
    p.scale(squeeze, 1.0);

    const double h = leaf.size / 2.0;
    const QColor base = back ? shade(leaf.colour, 0.82) : leaf.colour;

    // The stalk, thick enough to survive being reduced to whole pixels.
    p.setPen(QPen(shade(base, 0.6), 1.25, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, h * 0.3), QPointF(0, h * 1.1));

    const QPainterPath outline = leafPath(leaf.shape, leaf.size);
    // One half lit, the other in shade, as if folded slightly along the
    // midrib.
    QLinearGradient fill(QPointF(-h * 0.5, 0), QPointF(h * 0.5, 0));
    fill.setColorAt(0.0, shade(base, 1.18));
    fill.setColorAt(0.48, shade(base, 1.05));
    fill.setColorAt(0.52, shade(base, 0.9));
    fill.setColorAt(1.0, shade(base, 0.8));
    p.setPen(QPen(shade(base, 0.55), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(outline);

    p.setPen(QPen(shade(base, 0.72), 0.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    switch (leaf.shape) {
    case LeafShape::Maple: {
        // Veins run from the stalk out along each of the three big lobes.
        const QPointF from(0, h * 0.3);
        const double r = leaf.size * 0.62 * 0.7;
        for (double a : {-90.0, -35.0, -145.0})
            p.drawLine(from, from + QPointF(r * std::cos(a * Pi / 180), r * std::sin(a * Pi / 180)));
        break;
    }
    case LeafShape::Ginkgo: {
        const QPointF from(0, h * 0.55);
        const double r = leaf.size * 0.82 * 0.75;
        for (double a : {-120.0, -60.0})
            p.drawLine(from, from + QPointF(r * std::cos(a * Pi / 180), r * std::sin(a * Pi / 180)));
        break;
    }
    case LeafShape::Oval:
    case LeafShape::Slender: {
        p.drawLine(QPointF(0, h * 0.75), QPointF(0, -h * 0.7));
        const double w = leaf.shape == LeafShape::Oval ? h * 0.45 : h * 0.3;
        for (double y : {h * 0.25, -h * 0.15}) {
            p.drawLine(QPointF(0, y), QPointF(w, y - h * 0.28));
            p.drawLine(QPointF(0, y), QPointF(-w, y - h * 0.28));
        }
        break;
    }
    }
}

void paintLeaves(QPainter& p, double t) {
    const double visibleHeight = LeavesSize.height();
    for (const FallingLeaf& leaf : Leaves) {
        const double travelled = std::fmod(leaf.start + t, 1.0) * leaf.fallLength;
        const double sway = 2.0 * Pi * leaf.swayCycles * t + leaf.swayPhase;
        // A falling leaf glides from side to side; it briefly slows its
        // descent at the end of each glide, where it also tips furthest.
        const double y = travelled - LeafMargin + 4.0 * std::sin(2.0 * sway);
        if (y < -LeafMargin - 4 || y > visibleHeight + LeafMargin + 4)
            continue;
        const double x = leaf.centreX + leaf.sway * std::sin(sway);
        const double angle = leaf.tilt + leaf.rock * std::cos(sway);
        const double flip = 2.0 * Pi * leaf.flips * t + leaf.swayPhase;
        p.save();
        p.translate(x, y);
        p.rotate(angle);
        paintLeaf(p, leaf, leaf.flips ? flip : 0.0);
        p.restore();
    }
}

void paintLeavesFrame(QPainter& p, int frame) {
    paintLeaves(p, double(frame) / LeavesFrames);
}

}  // namespace

const FramePainter& swingingGourd() {
    static const FramePainter gourd{HuluSize, HuluFrames, HuluDelayMs, paintHuluFrame};
    return gourd;
}

const FramePainter& fallingLeaves() {
    static const FramePainter leaves{LeavesSize, LeavesFrames, LeavesDelayMs, paintLeavesFrame};
    return leaves;
}

}  // namespace art
