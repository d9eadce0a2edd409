#include "platform/barchart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QFontMetricsF>
#include <QGraphicsRectItem>
#include <QLinearGradient>
#include <QValueAxis>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Bright, clearly different colours, one for each series in turn, so that
// neighbouring bars never look alike.
constexpr std::array<QRgb, 6> kColours = {qRgb(0xe8, 0x4a, 0x4a), qRgb(0xf5, 0xa6, 0x23), qRgb(0x3d, 0xaa, 0x4c),
                                          qRgb(0x35, 0x7c, 0xd6), qRgb(0x9b, 0x59, 0xb6), qRgb(0x1a, 0xb0, 0xb0)};

// Lit from the left, like a column standing in the light.
QBrush barBrush(const QColor& colour) {
    QLinearGradient g(0, 0, 1, 0);
    g.setCoordinateMode(QGradient::ObjectMode);
    g.setColorAt(0.0, colour.lighter(135));
    g.setColorAt(0.35, colour);
    g.setColorAt(1.0, colour.darker(125));
    return g;
}

// Room around the plot at scale 1, in pixels: the value axis's numbers on
// the left, the category label below. The same room on the right as on the
// left keeps the bars in the middle of the control.
constexpr double kSide = 35, kTop = 10, kBottom = 28;

}  // namespace

BarChart::BarChart(QWidget* parent) : QWidget(parent) {
    m_chart = new QChart;
    m_chart->legend()->hide();
    m_chart->setBackgroundVisible(false);
    m_chart->setMargins(QMargins());
    // The chart's own plot background would be laid out for an automatic
    // plot area, not the fixed one below; the plot gets a background of its
    // own, kept behind the chart.
    m_chart->setPlotAreaBackgroundVisible(false);

    m_series = new QBarSeries;
    // The bars of one category fill it: they stand side by side, touching.
    m_series->setBarWidth(1.0);
    m_chart->addSeries(m_series);

    m_categories = new QBarCategoryAxis;
    m_categories->setGridLineVisible(false);
    m_valueAxis = new QValueAxis;
    m_valueAxis->setLabelFormat(QStringLiteral("%d"));
    m_valueAxis->setTickType(QValueAxis::TicksDynamic);
    m_valueAxis->setTickAnchor(0);
    m_valueAxis->setTickInterval(10);
    m_valueAxis->setMinorTickCount(1);
    m_chart->addAxis(m_categories, Qt::AlignBottom);
    m_chart->addAxis(m_valueAxis, Qt::AlignLeft);
    m_series->attachAxis(m_categories);
    m_series->attachAxis(m_valueAxis);

    m_view = new QChartView(m_chart, this);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setBackgroundBrush(Qt::NoBrush);
    m_view->viewport()->setAutoFillBackground(false);
    m_plotBackground = new QGraphicsRectItem;
    m_plotBackground->setBrush(Qt::white);
    m_plotBackground->setZValue(-1);
    m_view->scene()->addItem(m_plotBackground);

    connect(m_series, &QBarSeries::clicked, this, [this](int, QBarSet* set) {
        const auto index = m_series->barSets().indexOf(set);
        if (index >= 0)
            emit seriesSelected(static_cast<int>(index) + 1);
    });
    // The bar under the pointer lights up, so a child sees what a click picks.
    connect(m_series, &QBarSeries::hovered, this, [this](bool over, int, QBarSet* set) {
        const auto index = m_series->barSets().indexOf(set);
        if (index < 0)
            return;
        const QColor colour(kColours[static_cast<std::size_t>(index) % kColours.size()]);
        set->setBrush(barBrush(over ? colour.lighter(118) : colour));
        m_view->viewport()->setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
    });
    setScale(1.0);
}

void BarChart::setData(const QList<double>& values) {
    m_values = values;
    if (m_series->count() != values.size()) {
        m_series->clear();
        for (qsizetype i = 0; i < values.size(); ++i) {
            auto* set = new QBarSet(QString());
            const QColor colour(kColours[static_cast<std::size_t>(i) % kColours.size()]);
            set->setBrush(barBrush(colour));
            set->setPen(QPen(colour.darker(150), 1.0));
            set->append(0.0);
            m_series->append(set);
        }
    }
    const QList<QBarSet*> sets = m_series->barSets();
    for (qsizetype i = 0; i < values.size(); ++i)
        sets[i]->replace(0, values[i]);

    // The axis is marked at every ten up to the next ten above the tallest
    // bar, so no bar reaches the top.
    const double largest = values.isEmpty() ? 0.0 : *std::max_element(values.begin(), values.end());
    m_top = std::max(10, (static_cast<int>(std::floor(largest / 10.0)) + 1) * 10);
    fitValueAxis();
}

void BarChart::setCategoryLabel(const QString& text) {
    m_categories->clear();
    m_categories->append(text);
}

QString BarChart::categoryLabel() const { return m_categories->categories().value(0); }

void BarChart::setScale(double scale) {
    m_scale = scale;
    const QPen grid(QColor(0xc8, 0xc8, 0xc8), scale);
    m_valueAxis->setGridLinePen(grid);
    m_valueAxis->setMinorGridLinePen(QPen(QColor(0xe8, 0xe8, 0xe8), scale));
    const QPen axis(QColor(0x60, 0x60, 0x60), scale);
    m_valueAxis->setLinePen(axis);
    m_categories->setLinePen(axis);
    m_plotBackground->setPen(QPen(QColor(0xa0, 0xa0, 0xa0), scale));
    layOut();
}

QPoint BarChart::barCentre(int series) const {
    const QList<QBarSet*> sets = m_series->barSets();
    if (series < 1 || series > sets.size())
        return {};
    // The bars share the category around 0 equally, from left to right.
    const double width = m_series->barWidth() / static_cast<double>(sets.size());
    const double x = -m_series->barWidth() / 2 + (series - 0.5) * width;
    const QPointF inChart = m_chart->mapToPosition(QPointF(x, sets[series - 1]->at(0) / 2), m_series);
    const QPoint inView = m_view->mapFromScene(m_chart->mapToScene(inChart));
    return m_view->viewport()->mapTo(this, inView);
}

void BarChart::resizeEvent(QResizeEvent*) { layOut(); }

void BarChart::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        applyFont();
    QWidget::changeEvent(event);
}

void BarChart::layOut() {
    m_view->setGeometry(rect());
    m_chart->resize(size());
    const QRectF plot(kSide * m_scale, kTop * m_scale, width() - 2 * kSide * m_scale,
                      height() - (kTop + kBottom) * m_scale);
    m_chart->setPlotArea(plot);
    m_plotBackground->setRect(plot);
    fitValueAxis();
}

// The chart shows no number that would reach above the plot, so the axis runs
// on past its top mark by half a number's height.
void BarChart::fitValueAxis() {
    const double plotHeight = height() - (kTop + kBottom) * m_scale;
    const double room = QFontMetricsF(m_valueAxis->labelsFont()).height() / 2 + 1;
    m_valueAxis->setRange(0, plotHeight > 2 * room ? m_top * plotHeight / (plotHeight - room) : m_top);
}

void BarChart::applyFont() {
    const QFont numbers = font();
    m_valueAxis->setLabelsFont(numbers);
    m_valueAxis->setLabelsBrush(Qt::black);
    QFont label = numbers;
    label.setBold(true);
    if (numbers.pixelSize() > 0)
        label.setPixelSize(static_cast<int>(std::lround(numbers.pixelSize() * 1.2)));
    else
        label.setPointSizeF(numbers.pointSizeF() * 1.2);
    m_categories->setLabelsFont(label);
    m_categories->setLabelsBrush(Qt::black);
    fitValueAxis();
}
