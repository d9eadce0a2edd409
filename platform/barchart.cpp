#include "platform/barchart.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/fonts.h"

namespace {

// Bright, clearly different colours, one for each series in turn, so that
// neighbouring bars never look alike.
constexpr std::array<QRgb, 6> kColours = {qRgb(0xe8, 0x4a, 0x4a), qRgb(0xf5, 0xa6, 0x23), qRgb(0x3d, 0xaa, 0x4c),
                                          qRgb(0x35, 0x7c, 0xd6), qRgb(0x9b, 0x59, 0xb6), qRgb(0x1a, 0xb0, 0xb0)};

QColor colourOf(int series) { return QColor(kColours[static_cast<std::size_t>(series - 1) % kColours.size()]); }

// Lit from the left, like a column standing in the light.
QBrush barBrush(const QRectF& bar, const QColor& colour) {
    QLinearGradient g(bar.topLeft(), bar.topRight());
    g.setColorAt(0.0, colour.lighter(135));
    g.setColorAt(0.35, colour);
    g.setColorAt(1.0, colour.darker(125));
    return g;
}

// Room around the plot at scale 1, in pixels: the value axis's numbers on
// the left, the category label below. The same room on the right as on the
// left keeps the bars in the middle of the control.
constexpr double kSide = 35, kTop = 10, kBottom = 28;
// The length of a mark on the value axis, and the gap before its number.
constexpr double kTick = 4, kGap = 3;

}  // namespace

BarChart::BarChart(QWidget* parent) : QWidget(parent) {
    // The bar under the pointer lights up, so a child sees what a click picks.
    setMouseTracking(true);
}

void BarChart::setData(const QList<double>& values) {
    m_values = values;
    // The axis is marked at every ten up to the next ten above the tallest
    // bar, so no bar reaches the top.
    const double largest = values.isEmpty() ? 0.0 : *std::max_element(values.begin(), values.end());
    m_top = std::max(10, (static_cast<int>(std::floor(largest / 10.0)) + 1) * 10);
    setHovered(0);
    update();
}

void BarChart::setCategoryLabel(const QString& text) {
    m_category = text;
    update();
}

void BarChart::setScale(double scale) {
    m_scale = scale;
    update();
}

QRectF BarChart::plotArea() const {
    return QRectF(kSide * m_scale, kTop * m_scale, width() - 2 * kSide * m_scale,
                  height() - (kTop + kBottom) * m_scale);
}

// The chart shows no number that would reach above the plot, so the axis runs
// on past its top mark by half a number's height.
double BarChart::axisTop() const {
    const double plotHeight = plotArea().height();
    const double room = QFontMetricsF(font()).height() / 2 + 1;
    return plotHeight > 2 * room ? m_top * plotHeight / (plotHeight - room) : m_top;
}

double BarChart::yOf(double value) const {
    const QRectF plot = plotArea();
    const double top = axisTop();
    return plot.bottom() - std::clamp(value, 0.0, top) / top * plot.height();
}

// The bars share the plot's width equally, side by side and touching.
QRectF BarChart::barRect(int series) const {
    const QRectF plot = plotArea();
    const double width = plot.width() / static_cast<double>(m_values.size());
    const double left = plot.left() + (series - 1) * width;
    const double top = yOf(m_values[series - 1]);
    return QRectF(left, top, width, plot.bottom() - top);
}

QPoint BarChart::barCentre(int series) const {
    if (series < 1 || series > m_values.size())
        return {};
    return barRect(series).center().toPoint();
}

int BarChart::seriesAt(QPointF at) const {
    for (int series = 1; series <= m_values.size(); ++series)
        if (barRect(series).contains(at))
            return series;
    return 0;
}

void BarChart::setHovered(int series) {
    if (series == m_hovered)
        return;
    m_hovered = series;
    setCursor(series ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

void BarChart::mouseMoveEvent(QMouseEvent* event) { setHovered(seriesAt(event->position())); }

void BarChart::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    if (const int series = seriesAt(event->position()))
        emit seriesSelected(series);
}

void BarChart::leaveEvent(QEvent*) { setHovered(0); }

void BarChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF plot = plotArea();
    if (plot.width() <= 0 || plot.height() <= 0)
        return;
    const double line = m_scale;

    p.fillRect(plot, Qt::white);
    // The grid: a line at every ten, a fainter one between.
    for (int value = 5; value <= m_top; value += 5) {
        const double y = yOf(value);
        p.setPen(QPen(value % 10 ? QColor(0xe8, 0xe8, 0xe8) : QColor(0xc8, 0xc8, 0xc8), line));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    p.setPen(QPen(QColor(0xa0, 0xa0, 0xa0), line));
    p.setBrush(Qt::NoBrush);
    p.drawRect(plot);

    for (int series = 1; series <= m_values.size(); ++series) {
        const QRectF bar = barRect(series);
        const QColor colour = series == m_hovered ? colourOf(series).lighter(118) : colourOf(series);
        p.setPen(QPen(colourOf(series).darker(150), 1.0));
        p.setBrush(barBrush(bar, colour));
        p.drawRect(bar);
    }

    // The axes, with the value axis's marks and numbers.
    const QColor axis(0x60, 0x60, 0x60);
    p.setPen(QPen(axis, line));
    p.drawLine(plot.topLeft(), plot.bottomLeft());
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    const QFontMetricsF numbers(font());
    p.setFont(font());
    for (int value = 0; value <= m_top; value += 10) {
        const double y = yOf(value);
        p.setPen(QPen(axis, line));
        p.drawLine(QPointF(plot.left() - kTick * m_scale, y), QPointF(plot.left(), y));
        const QRectF text(0, y - numbers.height() / 2, plot.left() - (kTick + kGap) * m_scale, numbers.height());
        p.setPen(Qt::black);
        p.drawText(text, Qt::AlignRight | Qt::AlignVCenter, QString::number(value));
    }

    // The category's label, larger and bold, under the middle of the plot.
    QFont label = fonts::bold(font());
    if (label.pixelSize() > 0)
        label.setPixelSize(static_cast<int>(std::lround(label.pixelSize() * 1.2)));
    else
        label.setPointSizeF(label.pointSizeF() * 1.2);
    p.setFont(label);
    p.setPen(Qt::black);
    p.drawText(QRectF(plot.left(), plot.bottom() + kTick * m_scale, plot.width(), kBottom * m_scale - kTick * m_scale),
               Qt::AlignHCenter | Qt::AlignVCenter, m_category);
}
