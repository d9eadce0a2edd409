// The books-left problem: a wooden bookcase with four open shelves and a
// cupboard below, the book pictures that stand on its second and fourth
// shelves, and the red school bag they are put into.
//
// The shelves are placed for the book pictures: each picture is 32 pixels
// tall and stands 40 and 112 pixels below the top of the bookcase, so the
// boards those books stand on have their tops at 72 and 144. A picture's
// five spines take its left 24 pixels: its neighbour stands 24 pixels further
// on, so the spines of a shelf run on without a gap.

#include <QLinearGradient>
#include <QPen>
#include <QRadialGradient>
#include <array>
#include <cmath>

#include "assets/art/classroom.h"
#include "assets/art/paintkit.h"

namespace art::painters {

namespace {

using namespace kit;

constexpr qreal kCaseWidth = 114, kCaseHeight = 228;
constexpr qreal kSide = 7;             // the sides' thickness
constexpr qreal kBoard = 5;            // the boards' thickness
constexpr std::array<qreal, 4> kShelfTops{36, 72, 108, 144};  // top face of each board
constexpr qreal kCrown = 8;            // the top piece
constexpr qreal kPlinthTop = 220;

const QColor kWoodLine(0x4e, 0x2c, 0x12);

QBrush woodFace(qreal x1, qreal x2) {
    QLinearGradient g(x1, 0, x2, 0);
    g.setColorAt(0.0, QColor(0xa8, 0x6a, 0x36));
    g.setColorAt(0.35, QColor(0xd2, 0x94, 0x56));
    g.setColorAt(1.0, QColor(0xb0, 0x72, 0x3c));
    return g;
}

// Thin wavy lines of grain across a piece of wood.
void grain(QPainter& p, const QRectF& area, bool alongX, std::uint32_t seed) {
    PainterScope scope(p);
    p.setClipRect(area);
    Scatter rng(seed);
    const qreal across = alongX ? area.height() : area.width();
    const int lines = std::max(1, static_cast<int>(across / 2.2));
    for (int i = 0; i < lines; ++i) {
        const qreal at = rng.between(0.5, across - 0.5);
        const qreal wave = rng.between(0.3, 0.9);
        const qreal phase = rng.between(0, 2 * kPi);
        QPainterPath path;
        const qreal length = alongX ? area.width() : area.height();
        for (qreal s = 0; s <= length; s += 3) {
            const qreal off = at + wave * std::sin(phase + s / 9);
            const QPointF pt = alongX ? QPointF(area.left() + s, area.top() + off) : QPointF(area.left() + off, area.top() + s);
            if (s == 0)
                path.moveTo(pt);
            else
                path.lineTo(pt);
        }
        p.setPen(QPen(QColor(0x7a, 0x44, 0x1a, static_cast<int>(rng.between(35, 70))), 0.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
}

// The inside of one open shelf: the back boards in shade, darkest under the
// board above and along the sides.
void shelfInside(QPainter& p, const QRectF& r) {
    QLinearGradient back(0, r.top(), 0, r.bottom());
    back.setColorAt(0.0, QColor(0x5a, 0x34, 0x18));
    back.setColorAt(0.35, QColor(0x7c, 0x4c, 0x26));
    back.setColorAt(1.0, QColor(0x86, 0x54, 0x2c));
    p.fillRect(r, back);
    grain(p, r, false, static_cast<std::uint32_t>(r.top() * 7 + 3));
    p.setPen(QPen(QColor(0x4a, 0x2a, 0x12, 120), 0.6));
    for (qreal x : {r.left() + r.width() / 3, r.left() + 2 * r.width() / 3})
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    QLinearGradient left(r.left(), 0, r.left() + 4, 0);
    left.setColorAt(0, QColor(30, 12, 0, 90));
    left.setColorAt(1, QColor(30, 12, 0, 0));
    p.fillRect(QRectF(r.left(), r.top(), 4, r.height()), left);
    QLinearGradient right(r.right(), 0, r.right() - 3, 0);
    right.setColorAt(0, QColor(30, 12, 0, 70));
    right.setColorAt(1, QColor(30, 12, 0, 0));
    p.fillRect(QRectF(r.right() - 3, r.top(), 3, r.height()), right);
}

// A board's front edge: lit along its top, shaded along its bottom.
void boardEdge(QPainter& p, qreal top, qreal height) {
    const QRectF r(kSide - 0.5, top, kCaseWidth - 2 * kSide + 1, height);
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0.0, QColor(0xe6, 0xae, 0x6e));
    g.setColorAt(0.3, QColor(0xcc, 0x8e, 0x50));
    g.setColorAt(1.0, QColor(0x9c, 0x60, 0x2e));
    p.fillRect(r, g);
    grain(p, r, true, static_cast<std::uint32_t>(top * 13 + 1));
    p.setPen(QPen(kWoodLine, 0.6));
    p.drawLine(QPointF(r.left(), r.bottom()), QPointF(r.right(), r.bottom()));
}

void globe(QPainter& p, QPointF c, qreal r) {
    // The stand: a foot, an arm round the globe.
    p.setPen(QPen(QColor(0x6a, 0x4a, 0x1a), 0.6));
    p.setBrush(QColor(0xc8, 0x9a, 0x38));
    p.drawEllipse(QPointF(c.x(), c.y() + r + 4.2), 5, 1.6);
    p.setPen(QPen(QColor(0xb0, 0x84, 0x2c), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(c.x(), c.y() + r + 1), QPointF(c.x(), c.y() + r + 3.6));
    p.drawArc(QRectF(c.x() - r - 1.6, c.y() - r - 1.6, 2 * r + 3.2, 2 * r + 3.2), 200 * 16, 250 * 16);
    QRadialGradient sea(c + QPointF(-r * 0.35, -r * 0.4), r * 1.3);
    sea.setColorAt(0, QColor(0x8e, 0xd0, 0xff));
    sea.setColorAt(0.6, QColor(0x2e, 0x86, 0xd8));
    sea.setColorAt(1, QColor(0x1a, 0x4e, 0x9a));
    p.setPen(QPen(QColor(0x16, 0x3c, 0x78), 0.6));
    p.setBrush(sea);
    p.drawEllipse(c, r, r);
    PainterScope land(p);
    QPainterPath ball;
    ball.addEllipse(c, r, r);
    p.setClipPath(ball);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5c, 0xb8, 0x3c));
    QPainterPath a(c + QPointF(-r * 0.7, -r * 0.5));
    a.cubicTo(c + QPointF(-r * 0.1, -r * 0.9), c + QPointF(r * 0.2, -r * 0.2), c + QPointF(-r * 0.2, r * 0.1));
    a.cubicTo(c + QPointF(-r * 0.5, r * 0.5), c + QPointF(-r * 0.9, 0), c + QPointF(-r * 0.7, -r * 0.5));
    p.drawPath(a);
    QPainterPath b(c + QPointF(r * 0.3, r * 0.15));
    b.cubicTo(c + QPointF(r * 0.9, 0), c + QPointF(r * 0.9, r * 0.6), c + QPointF(r * 0.4, r * 0.8));
    b.cubicTo(c + QPointF(r * 0.1, r * 0.6), c + QPointF(0, r * 0.3), c + QPointF(r * 0.3, r * 0.15));
    p.drawPath(b);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawEllipse(c + QPointF(-r * 0.4, -r * 0.45), r * 0.22, r * 0.14);
}

void pencilCup(QPainter& p, qreal left, qreal bottom) {
    const std::array<QColor, 3> colours{QColor(0xe8, 0x3a, 0x3a), QColor(0xf4, 0xc4, 0x20), QColor(0x34, 0x78, 0xe0)};
    const std::array<qreal, 3> leans{-9, 4, 14};
    for (int i = 0; i < 3; ++i) {
        PainterScope scope(p);
        p.translate(left + 3 + 2.2 * i, bottom - 6);
        p.rotate(leans[i]);
        p.setPen(QPen(colours[i].darker(150), 0.4));
        p.setBrush(colours[i]);
        p.drawRect(QRectF(-1, -12, 2, 12));
        p.setBrush(QColor(0xf0, 0xd0, 0xa0));
        QPainterPath tip(QPointF(-1, -12));
        tip.lineTo(0, -14.6);
        tip.lineTo(1, -12);
        tip.closeSubpath();
        p.drawPath(tip);
    }
    QLinearGradient cup(left, 0, left + 10, 0);
    cup.setColorAt(0, QColor(0x2a, 0x9a, 0x8a));
    cup.setColorAt(0.4, QColor(0x5c, 0xd0, 0xbc));
    cup.setColorAt(1, QColor(0x1e, 0x76, 0x6a));
    p.setPen(QPen(QColor(0x14, 0x50, 0x48), 0.6));
    p.setBrush(cup);
    p.drawRoundedRect(QRectF(left, bottom - 10, 10, 10), 1.2, 1.2);
}

void pottedPlant(QPainter& p, qreal centreX, qreal bottom) {
    // Leaves first, fanning out of the pot.
    const std::array<qreal, 5> angles{-150, -118, -90, -62, -30};
    for (std::size_t i = 0; i < angles.size(); ++i) {
        PainterScope scope(p);
        p.translate(centreX, bottom - 10);
        p.rotate(angles[i]);
        QLinearGradient g(0, -3, 0, 3);
        g.setColorAt(0, QColor(0x9c, 0xdb, 0x4c));
        g.setColorAt(1, QColor(0x2e, 0x84, 0x26));
        p.setPen(QPen(QColor(0x22, 0x5c, 0x18), 0.6));
        p.setBrush(g);
        p.drawPath(leafShape(i == 2 ? 15 : 12.5, 5.5, 0.45));
    }
    QPainterPath pot(QPointF(centreX - 6.5, bottom - 10));
    pot.lineTo(centreX + 6.5, bottom - 10);
    pot.lineTo(centreX + 5, bottom);
    pot.lineTo(centreX - 5, bottom);
    pot.closeSubpath();
    QLinearGradient clay(centreX - 6, 0, centreX + 6, 0);
    clay.setColorAt(0, QColor(0xb8, 0x52, 0x26));
    clay.setColorAt(0.4, QColor(0xe8, 0x82, 0x4a));
    clay.setColorAt(1, QColor(0xa0, 0x44, 0x1c));
    p.setPen(QPen(QColor(0x6a, 0x28, 0x0c), 0.6));
    p.setBrush(clay);
    p.drawPath(pot);
    p.drawRect(QRectF(centreX - 7.2, bottom - 11.8, 14.4, 2.6));
}

void cupboardDoor(QPainter& p, const QRectF& r, bool knobOnRight) {
    p.setPen(QPen(kWoodLine, 0.7));
    p.setBrush(woodFace(r.left(), r.right()));
    p.drawRect(r);
    grain(p, r.adjusted(1, 1, -1, -1), false, static_cast<std::uint32_t>(r.left() * 5 + 11));
    // A raised panel: lit on its upper and left edges, shaded below and right.
    const QRectF panel = r.adjusted(6, 7, -6, -7);
    p.setPen(QPen(QColor(0x7a, 0x44, 0x1a), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawLine(panel.bottomLeft(), panel.bottomRight());
    p.drawLine(panel.topRight(), panel.bottomRight());
    p.setPen(QPen(QColor(0xf0, 0xc0, 0x84), 1.0));
    p.drawLine(panel.topLeft(), panel.topRight());
    p.drawLine(panel.topLeft(), panel.bottomLeft());
    const QPointF knob(knobOnRight ? r.right() - 3.5 : r.left() + 3.5, r.center().y());
    QRadialGradient brass(knob + QPointF(-0.6, -0.6), 2.4);
    brass.setColorAt(0, QColor(0xff, 0xf0, 0xa0));
    brass.setColorAt(0.5, QColor(0xd8, 0xa8, 0x30));
    brass.setColorAt(1, QColor(0x8a, 0x62, 0x10));
    p.setPen(QPen(QColor(0x5a, 0x3a, 0x08), 0.5));
    p.setBrush(brass);
    p.drawEllipse(knob, 2.1, 2.1);
}

void paintBookcase(QPainter& p) {
    // The carcass: sides, crown and the face of every board in one piece of
    // wood; the open shelves are cut into it below.
    QPainterPath carcass;
    carcass.addRect(QRectF(0, 0, kCaseWidth, kPlinthTop));
    p.setPen(Qt::NoPen);
    p.setBrush(woodFace(0, kCaseWidth));
    p.drawPath(carcass);
    grain(p, QRectF(0.5, kCrown, kSide - 1, kPlinthTop - kCrown), false, 5u);
    grain(p, QRectF(kCaseWidth - kSide + 0.5, kCrown, kSide - 1, kPlinthTop - kCrown), false, 7u);

    // The crown: a moulding along the top.
    QLinearGradient crown(0, 0, 0, kCrown);
    crown.setColorAt(0.0, QColor(0xe8, 0xb0, 0x70));
    crown.setColorAt(0.45, QColor(0xb8, 0x78, 0x3e));
    crown.setColorAt(0.55, QColor(0xd8, 0x9c, 0x5c));
    crown.setColorAt(1.0, QColor(0x94, 0x58, 0x2a));
    p.fillRect(QRectF(0, 0, kCaseWidth, kCrown), crown);

    qreal top = kCrown;
    for (qreal boardTop : kShelfTops) {
        shelfInside(p, QRectF(kSide, top, kCaseWidth - 2 * kSide, boardTop - top));
        boardEdge(p, boardTop, kBoard);
        top = boardTop + kBoard;
    }

    // What stands on the shelves that keep no books.
    globe(p, QPointF(21, 23.5), 7.2);
    pencilCup(p, 92, kShelfTops[0]);
    pottedPlant(p, 21, kShelfTops[2]);
    apple(p, QRectF(91, kShelfTops[2] - 14, 10, 14));

    // The cupboard below the shelves.
    const qreal doorsTop = kShelfTops[3] + kBoard + 1;
    const qreal doorWidth = (kCaseWidth - 2 * kSide - 2) / 2;
    cupboardDoor(p, QRectF(kSide + 0.5, doorsTop, doorWidth - 0.5, kPlinthTop - doorsTop - 2), true);
    cupboardDoor(p, QRectF(kSide + doorWidth + 2, doorsTop, doorWidth - 0.5, kPlinthTop - doorsTop - 2), false);

    // The plinth on two feet.
    QPainterPath plinth(QPointF(0, kPlinthTop));
    plinth.lineTo(kCaseWidth, kPlinthTop);
    plinth.lineTo(kCaseWidth, kCaseHeight);
    plinth.lineTo(kCaseWidth - 13, kCaseHeight);
    plinth.quadTo(kCaseWidth - 16, kPlinthTop + 4, kCaseWidth - 22, kPlinthTop + 4);
    plinth.lineTo(22, kPlinthTop + 4);
    plinth.quadTo(16, kPlinthTop + 4, 13, kCaseHeight);
    plinth.lineTo(0, kCaseHeight);
    plinth.closeSubpath();
    QLinearGradient base(0, kPlinthTop, 0, kCaseHeight);
    base.setColorAt(0, QColor(0x9c, 0x60, 0x2e));
    base.setColorAt(1, QColor(0x6a, 0x3c, 0x18));
    p.setPen(QPen(kWoodLine, 0.7));
    p.setBrush(base);
    p.drawPath(plinth);

    // The outline of the whole case and of its openings.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kWoodLine, 0.9));
    p.drawRect(QRectF(0.45, 0.45, kCaseWidth - 0.9, kPlinthTop - 0.45));
    p.setPen(QPen(kWoodLine, 0.6));
    top = kCrown;
    for (qreal boardTop : kShelfTops) {
        p.drawRect(QRectF(kSide, top, kCaseWidth - 2 * kSide, boardTop - top));
        top = boardTop + kBoard;
    }
    // Light catching the front edges of the sides.
    p.setPen(QPen(QColor(255, 230, 190, 120), 0.8));
    p.drawLine(QPointF(1.3, kCrown), QPointF(1.3, kPlinthTop - 1));
    p.drawLine(QPointF(kCaseWidth - kSide + 1, kCrown), QPointF(kCaseWidth - kSide + 1, kPlinthTop - 1));
}

// ---------------------------------------------------------------------------
// Book spines.

struct Spine {
    QColor colour;
    qreal height;
    bool label;
};

constexpr qreal kSpineStep = 4.8;

void spine(QPainter& p, qreal left, const Spine& s) {
    const QRectF r(left + 0.15, 32 - s.height, kSpineStep - 0.3, s.height - 0.3);
    // Round backs: lit down the middle, darker towards both edges.
    QLinearGradient g(r.left(), 0, r.right(), 0);
    g.setColorAt(0.0, s.colour.darker(150));
    g.setColorAt(0.4, s.colour.lighter(125));
    g.setColorAt(1.0, s.colour.darker(135));
    p.setPen(QPen(s.colour.darker(220), 0.4));
    p.setBrush(g);
    p.drawRoundedRect(r, 0.6, 0.6);
    // Gilt bands near the head and the tail, and on some a paper label.
    p.setPen(QPen(QColor(0xff, 0xe0, 0x7a, 230), 0.6));
    for (qreal y : {r.top() + 2.2, r.bottom() - 2.6})
        p.drawLine(QPointF(r.left() + 0.5, y), QPointF(r.right() - 0.5, y));
    if (s.label) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xfb, 0xf4, 0xdc));
        p.drawRect(QRectF(r.left() + 0.9, r.top() + 5.5, r.width() - 1.8, 5.5));
    }
}

void spines(QPainter& p, QSizeF size, const std::array<Spine, 5>& books) {
    PainterScope scope(p);
    smooth(p);
    fitDesign(p, size, 32, 32);
    for (std::size_t i = 0; i < books.size(); ++i)
        spine(p, kSpineStep * static_cast<qreal>(i), books[i]);
}

const Spine kRed{QColor(0xd8, 0x2c, 0x2c), 27.5, true};
const Spine kBlue{QColor(0x2c, 0x6c, 0xd8), 24.5, false};
const Spine kGreen{QColor(0x34, 0xa4, 0x46), 28.5, true};
const Spine kOrange{QColor(0xf2, 0x96, 0x18), 25.5, false};
const Spine kPurple{QColor(0x8c, 0x48, 0xc8), 26.5, true};

// ---------------------------------------------------------------------------
// The school bag, 70 x 82: a red backpack with a carrying loop, a big yellow
// front pocket with a zip and a small yellow pocket on each side.

void paintBag(QPainter& p) {
    const QColor line(0x6e, 0x08, 0x0c);
    // The straps, peeping out behind the body.
    p.setPen(QPen(line, 0.8));
    p.setBrush(QColor(0xa8, 0x14, 0x18));
    for (int side : {-1, 1}) {
        QPainterPath strap(QPointF(35 + side * 22, 16));
        strap.cubicTo(QPointF(35 + side * 33, 28), QPointF(35 + side * 33, 56), QPointF(35 + side * 28, 72));
        strap.lineTo(QPointF(35 + side * 24, 72));
        strap.cubicTo(QPointF(35 + side * 28, 56), QPointF(35 + side * 28, 30), QPointF(35 + side * 18, 18));
        strap.closeSubpath();
        p.drawPath(strap);
    }
    // The carrying loop.
    p.setPen(QPen(line, 4.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath loop(QPointF(28, 13));
    loop.cubicTo(QPointF(28, 2), QPointF(42, 2), QPointF(42, 13));
    p.drawPath(loop);
    p.setPen(QPen(QColor(0xc0, 0x22, 0x22), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(loop);

    // The body, domed at the top.
    QPainterPath body(QPointF(10, 72));
    body.lineTo(10, 28);
    body.cubicTo(QPointF(10, 12), QPointF(22, 8.5), QPointF(35, 8.5));
    body.cubicTo(QPointF(48, 8.5), QPointF(60, 12), QPointF(60, 28));
    body.lineTo(60, 72);
    body.quadTo(60, 80, 52, 80);
    body.lineTo(18, 80);
    body.quadTo(10, 80, 10, 72);
    body.closeSubpath();
    QRadialGradient red(QPointF(25, 26), 52, QPointF(22, 22));
    red.setColorAt(0.0, QColor(0xff, 0x78, 0x66));
    red.setColorAt(0.3, QColor(0xec, 0x2c, 0x2a));
    red.setColorAt(0.75, QColor(0xc4, 0x14, 0x18));
    red.setColorAt(1.0, QColor(0x8c, 0x08, 0x0e));
    p.setPen(QPen(line, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(red);
    p.drawPath(body);

    // The flap's seam, with stitches along it.
    QPainterPath seam(QPointF(10.5, 33));
    seam.quadTo(QPointF(35, 41), QPointF(59.5, 33));
    p.setPen(QPen(QColor(0x8c, 0x08, 0x0e), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(seam);
    QPen stitches(QColor(255, 200, 190, 170), 0.6, Qt::CustomDashLine, Qt::FlatCap);
    stitches.setDashPattern({2, 2});
    p.setPen(stitches);
    p.drawPath(seam.translated(0, -2.2));

    // The side pockets.
    QLinearGradient yellow(0, 44, 0, 76);
    yellow.setColorAt(0.0, QColor(0xff, 0xf0, 0x78));
    yellow.setColorAt(0.5, QColor(0xff, 0xd2, 0x28));
    yellow.setColorAt(1.0, QColor(0xe0, 0xa0, 0x08));
    const QPen pocketLine(QColor(0xa0, 0x68, 0x00), 0.8);
    p.setPen(pocketLine);
    p.setBrush(yellow);
    p.drawRoundedRect(QRectF(5.5, 50, 8, 22), 3, 3);
    p.drawRoundedRect(QRectF(56.5, 50, 8, 22), 3, 3);

    // The big front pocket with its zip and a star.
    const QRectF pocket(17, 45, 36, 30);
    p.drawRoundedRect(pocket, 7, 7);
    p.setPen(stitches);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(pocket.adjusted(1.8, 1.8, -1.8, -1.8), 5.5, 5.5);
    p.setPen(QPen(QColor(0x6a, 0x44, 0x00), 1.2));
    p.drawLine(QPointF(21, 50.5), QPointF(49, 50.5));
    p.setPen(QPen(QColor(0xf8, 0xe8, 0xb0), 0.5));
    for (qreal x = 21.5; x < 49; x += 1.5)
        p.drawLine(QPointF(x, 49.9), QPointF(x, 51.1));
    p.setPen(QPen(QColor(0x6a, 0x44, 0x00), 0.6));
    p.setBrush(QColor(0xd8, 0xd8, 0xe0));
    p.drawRoundedRect(QRectF(43, 50, 2.6, 5.2), 0.8, 0.8);

    QPainterPath star;
    const QPointF c(35, 63);
    for (int i = 0; i < 10; ++i) {
        const qreal a = -kPi / 2 + i * kPi / 5;
        const qreal r = i % 2 == 0 ? 6.2 : 2.6;
        const QPointF pt = c + QPointF(std::cos(a) * r, std::sin(a) * r);
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    p.setPen(QPen(QColor(0x9a, 0x10, 0x10), 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xf0, 0x32, 0x2e));
    p.drawPath(star);

    // Gloss on the domed top.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    PainterScope gloss(p);
    p.translate(21, 21);
    p.rotate(-35);
    p.drawEllipse(QRectF(-2.2, -6, 4.4, 12));
}

}  // namespace

void bookcase(QPainter& p, QSizeF size) {
    PainterScope scope(p);
    smooth(p);
    fitDesign(p, size, kCaseWidth, kCaseHeight);
    paintBookcase(p);
}

void bookSpines(QPainter& p, QSizeF size) { spines(p, size, {kRed, kBlue, kGreen, kOrange, kPurple}); }

void bookSpinesReordered(QPainter& p, QSizeF size) { spines(p, size, {kGreen, kPurple, kBlue, kRed, kOrange}); }

void schoolBag(QPainter& p, QSizeF size) {
    PainterScope scope(p);
    smooth(p);
    fitDesign(p, size, 70, 82);
    paintBag(p);
}

}  // namespace art::painters
