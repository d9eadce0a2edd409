#pragma once

#include <QList>
#include <QWidget>

// A bar chart control: each value is a data series of its own, shown as one
// bar, the bars side by side in order over one category whose label the
// window gives. A value axis with its numbers stands at the left, so the
// sizes can be read. A click on a bar reports the number of its series,
// counted from 1. The chart paints itself: a few bars need no chart engine.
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
    QString categoryLabel() const { return m_category; }
    void setScale(double scale);
    // The middle of series `series`'s bar, in this widget's pixels.
    QPoint barCentre(int series) const;

signals:
    void seriesSelected(int series);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent*) override;

private:
    QRectF plotArea() const;
    // The value at the plot's top edge: the top mark and a little room above
    // it for the mark's number.
    double axisTop() const;
    double yOf(double value) const;
    QRectF barRect(int series) const;
    // The series (from 1) whose bar is under `at`, or 0.
    int seriesAt(QPointF at) const;
    void setHovered(int series);

    QList<double> m_values;
    QString m_category;
    int m_top = 10;  // the axis's top mark
    int m_hovered = 0;
    double m_scale = 1.0;
};
