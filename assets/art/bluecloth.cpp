// The pictures of the neighbour-number and number-run windows: dark blue
// denim behind them, and the red star that rewards a right answer.
//
// The denim is computed for each device pixel, like the cloth of the
// sub-menus, so its threads keep their size at every scale; it is a twill,
// whose weave runs in fine diagonal ribs, and dark enough for the windows'
// yellow, magenta and red texts to stand out on it.

#include <QImage>
#include <QLinearGradient>
#include <QPen>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "assets/art/numberart.h"
#include "assets/art/paintkit.h"

namespace art::painters {

namespace {

using namespace kit;

constexpr float kThread = 2.6f;  // design pixels from one thread to the next
constexpr float kSlub = 9.0f;    // threads along which a thread's dye holds

// One row or column of device pixels: the thread it crosses, where across
// the thread it lies, and the coarse cell of the cloth's fading.
struct Thread {
    int index;
    float across;  // 0..1 across the thread
    int slub;      // which stretch of the crossing threads it lies in
    int cell;
    float cellT;   // smoothed position inside the fading cell
};

std::vector<Thread> threads(int count, float start, float designPerPixel) {
    constexpr float kFade = 64.0f;
    std::vector<Thread> out(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float at = start + (static_cast<float>(i) + 0.5f) * designPerPixel;
        const float t = at / kThread;
        const float index = std::floor(t);
        const float f = at / kFade;
        const float cell = std::floor(f);
        const float u = f - cell;
        out[static_cast<std::size_t>(i)] = Thread{static_cast<int>(index), t - index,
                                                  static_cast<int>(std::floor(t / kSlub)), static_cast<int>(cell),
                                                  u * u * (3 - 2 * u)};
    }
    return out;
}

// The denim over `whole`, worked out from the design position of each
// pixel, so a larger window gets more of the same cloth on every side.
void paintDenim(QPainter& p, QSizeF size, const QRectF& whole) {
    const QSize pixels = deviceSize(p, whole);
    const int w = pixels.width();
    const int h = pixels.height();
    std::vector<Thread> columns =
        threads(w, static_cast<float>(whole.left()), static_cast<float>(whole.width() / w));
    std::vector<Thread> rows = threads(h, static_cast<float>(whole.top()), static_cast<float>(whole.height() / h));

    // Lighter and darker patches where the cloth is worn or folded, on a
    // lattice laid out from the first cell the cloth meets.
    const int firstX = columns.front().cell, firstY = rows.front().cell;
    for (Thread& c : columns)
        c.cell -= firstX;
    for (Thread& r : rows)
        r.cell -= firstY;
    const int cellsX = columns.back().cell + 2;
    const int cellsY = rows.back().cell + 2;
    std::vector<float> fade(static_cast<std::size_t>(cellsX * cellsY));
    for (int y = 0; y < cellsY; ++y)
        for (int x = 0; x < cellsX; ++x)
            fade[static_cast<std::size_t>(y * cellsX + x)] = hashUnit(x + firstX, y + firstY, 41u) * 0.16f - 0.08f;

    const auto round = [](float t) { return 0.6f + 0.4f * (1.0f - 4.0f * (t - 0.5f) * (t - 0.5f)); };

    // Whatever depends on the column alone is worked out once per column, and
    // what changes only every few rows (the patches along a row of cells, the
    // dye of the warp along a slub) once per change, so the loop over the
    // pixels only combines table entries.
    std::vector<float> warpShade(static_cast<std::size_t>(w));
    for (int x = 0; x < w; ++x)
        warpShade[static_cast<std::size_t>(x)] = round(columns[static_cast<std::size_t>(x)].across);
    std::vector<float> patchTop(static_cast<std::size_t>(w)), patchBottom(static_cast<std::size_t>(w));
    std::vector<float> dye(static_cast<std::size_t>(w));
    int patchCell = -1, slub = std::numeric_limits<int>::min();

    // Indigo warp and greyish weft, in 0..255 per unit of shade; shade never
    // brings a channel past 255.
    constexpr float kWarp[3] = {0.10f * 255, 0.16f * 255, 0.40f * 255};
    constexpr float kWeft[3] = {0.30f * 255, 0.36f * 255, 0.54f * 255};

    fillDeviceRows(p, whole, [&](int y, QRgb* line) {
        const Thread& row = rows[static_cast<std::size_t>(y)];
        if (row.cell != patchCell) {
            patchCell = row.cell;
            const float* upper = fade.data() + row.cell * cellsX;
            const float* lower = upper + cellsX;
            for (int x = 0; x < w; ++x) {
                const Thread& col = columns[static_cast<std::size_t>(x)];
                patchTop[static_cast<std::size_t>(x)] =
                    upper[col.cell] + (upper[col.cell + 1] - upper[col.cell]) * col.cellT;
                patchBottom[static_cast<std::size_t>(x)] =
                    lower[col.cell] + (lower[col.cell + 1] - lower[col.cell]) * col.cellT;
            }
        }
        if (row.slub != slub) {
            // The dye of a warp thread varies along it in slubs.
            slub = row.slub;
            for (int x = 0; x < w; ++x) {
                const int warp = columns[static_cast<std::size_t>(x)].index;
                dye[static_cast<std::size_t>(x)] = hashUnit(warp, slub, 7u) * 0.18f - 0.09f;
            }
        }
        const float weftShade = round(row.across);
        for (int x = 0; x < w; ++x) {
            const auto i = static_cast<std::size_t>(x);
            const float patch = patchTop[i] + (patchBottom[i] - patchTop[i]) * row.cellT;
            // A three-over-one twill: the indigo warp lies on top three times
            // in four, and each weft row shifts the pattern by one thread,
            // which draws the diagonal ribs.
            const bool warpOnTop = ((columns[i].index - row.index) & 3) != 0;
            const float shade = warpOnTop ? warpShade[i] * (1.0f + dye[i] + patch) : weftShade * (1.0f + patch);
            const float* base = warpOnTop ? kWarp : kWeft;
            line[x] = qRgb(static_cast<int>(base[0] * shade + 0.5f), static_cast<int>(base[1] * shade + 0.5f),
                           static_cast<int>(base[2] * shade + 0.5f));
        }
    });

    // A soft light from the top left, and the cloth darkening at its foot:
    // the layout's own light, carried on over the window.
    QLinearGradient sheen(0, 0, size.width() * 0.3, size.height());
    sheen.setColorAt(0.0, QColor(170, 190, 255, 34));
    sheen.setColorAt(0.5, QColor(170, 190, 255, 0));
    sheen.setColorAt(1.0, QColor(0, 0, 20, 60));
    p.fillRect(whole, sheen);
}

constexpr qreal kStarWidth = 56;
constexpr qreal kStarHeight = 57;

// A five-pointed star cut in facets: each point is a ridge from the centre
// to its tip, its half turned to the light from the upper left brighter than
// the other.
void paintStar(QPainter& p) {
    const QPointF c(28, 31.1);
    const qreal outer = 27.5;
    const qreal inner = outer * 0.42;
    std::array<QPointF, 10> corners;
    for (int i = 0; i < 10; ++i) {
        const qreal a = -kPi / 2 + i * kPi / 5;
        const qreal r = (i % 2 == 0) ? outer : inner;
        corners[static_cast<std::size_t>(i)] = c + QPointF(std::cos(a), std::sin(a)) * r;
    }
    const QPointF toLight(-0.6, -0.8);

    p.setPen(Qt::NoPen);
    for (int i = 0; i < 10; ++i) {
        const QPointF a = corners[static_cast<std::size_t>(i)];
        const QPointF b = corners[static_cast<std::size_t>((i + 1) % 10)];
        // How squarely this facet faces the light: its outward direction.
        const QPointF mid = (a + b) / 2 - c;
        const qreal len = std::hypot(mid.x(), mid.y());
        const qreal facing = (mid.x() * toLight.x() + mid.y() * toLight.y()) / len;
        const qreal t = std::clamp(0.5 + 0.75 * facing, 0.0, 1.0);
        const QColor lit(0xff, 0x6a, 0x5c);
        const QColor shaded(0xa8, 0x06, 0x1c);
        const QColor face = QColor::fromRgbF(
            static_cast<float>(shaded.redF() + (lit.redF() - shaded.redF()) * t),
            static_cast<float>(shaded.greenF() + (lit.greenF() - shaded.greenF()) * t),
            static_cast<float>(shaded.blueF() + (lit.blueF() - shaded.blueF()) * t));
        // Each facet brightens a little towards the raised centre.
        QLinearGradient g((a + b) / 2, c);
        g.setColorAt(0, face);
        g.setColorAt(1, face.lighter(118));
        p.setBrush(g);
        const QPointF facet[3] = {c, a, b};
        p.drawPolygon(facet, 3);
    }

    // The outline, and a gleam on the upper left point.
    QPolygonF outline;
    for (const QPointF& pt : corners)
        outline << pt;
    p.setPen(QPen(QColor(0x6e, 0x00, 0x10), 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(outline);

    p.setPen(Qt::NoPen);
    QRadialGradient gleam(QPointF(20, 21), 4.5);
    gleam.setColorAt(0, QColor(255, 255, 255, 210));
    gleam.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(gleam);
    p.drawEllipse(QPointF(20, 21), 4.5, 4.5);
    // A small four-pointed sparkle in the middle of the gleam.
    QPainterPath sparkle(QPointF(20, 17.2));
    sparkle.quadTo(QPointF(20.6, 20.4), QPointF(23.8, 21));
    sparkle.quadTo(QPointF(20.6, 21.6), QPointF(20, 24.8));
    sparkle.quadTo(QPointF(19.4, 21.6), QPointF(16.2, 21));
    sparkle.quadTo(QPointF(19.4, 20.4), QPointF(20, 17.2));
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawPath(sparkle);
}

}  // namespace

void denimBackground(QPainter& p, QSizeF size, QRectF whole) {
    PainterScope scope(p);
    smooth(p);
    paintDenim(p, size, whole);
}

void redStar(QPainter& p, QSizeF size) {
    PainterScope scope(p);
    smooth(p);
    fitDesign(p, size, kStarWidth, kStarHeight);
    paintStar(p);
}

}  // namespace art::painters
