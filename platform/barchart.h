#pragma once

#include <QList>
#include <QWidget>

class QBarCategoryAxis;
class QBarSeries;
class QChart;
class QChartView;
class QGraphicsRectItem;
class QValueAxis;

// A bar chart control: each value is a data series of its own, shown as one
// bar, the bars side by side in order over one category whose label the
// window gives. A value axis with its numbers stands at the left, so the
// sizes can be read. A click on a bar reports the number of its series,
// counted from 1.
class BarChart : public QWidget {
    Q_OBJECT
    // The values shown, in series order; read-only, for anyone looking at the
    // window from outside.
    Q_PROPERTY(QList<double> data READ data)
public:
    explicit BarChart(QWidget* parent);

    void setData(const QList<double>& values);
    QList<double> data() const { return m_values; }
    void setCategoryLabel(const QString& text);
    QString categoryLabel() const;
    void setScale(double scale);
    // The middle of series `series`'s bar, in this widget's pixels.
    QPoint barCentre(int series) const;

signals:
    void seriesSelected(int series);

protected:
    void resizeEvent(QResizeEvent*) override;
    void changeEvent(QEvent* event) override;

private:
    void layOut();
    void applyFont();
    void fitValueAxis();

    QChartView* m_view = nullptr;
    QChart* m_chart = nullptr;
    QBarSeries* m_series = nullptr;
    QBarCategoryAxis* m_categories = nullptr;
    QValueAxis* m_valueAxis = nullptr;
    QGraphicsRectItem* m_plotBackground = nullptr;
    QList<double> m_values;
    int m_top = 10;  // the axis's top mark
    double m_scale = 1.0;
};
