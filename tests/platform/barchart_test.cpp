#include <QSignalSpy>
#include <QTest>

#include "harness.h"
#include "platform/barchart.h"

namespace {

constexpr FormRow kForm{"charted", "图表", 4500, 3000};
constexpr ControlRow kLayout[] = {
    {.name = "Chart1", .kind = Kind::Chart, .left = 0, .top = 0, .width = 4500, .height = 3000},
};

}  // namespace

// The chart control shows whatever values it is given, each as a bar of its
// own, and a click on a bar reports that bar's series, counted from 1.
TEST(BarChartControl, ShowsItsValuesAndReportsTheClickedSeries) {
    Harness h;
    Form form(kForm, kLayout);
    form.show();
    BarChart* chart = form.chart("Chart1");
    ASSERT_NE(chart, nullptr);
    QSignalSpy picked(chart, &BarChart::seriesSelected);
    for (const QList<double>& values : {QList<double>{12, 30, 7}, QList<double>{5, 40}}) {
        chart->setData(values);
        chart->setCategoryLabel(QStringLiteral("组"));
        EXPECT_EQ(chart->property("data").value<QList<double>>(), values);
        EXPECT_EQ(chart->categoryLabel(), QString("组"));
        picked.clear();
        for (int series = values.size(); series >= 1; --series) {
            QTest::mouseClick(chart, Qt::LeftButton, {}, chart->barCentre(series));
        }
        ASSERT_EQ(picked.size(), values.size());
        for (int i = 0; i < picked.size(); ++i)
            EXPECT_EQ(picked[i].at(0).toInt(), values.size() - i);
    }
    // Taller values stand higher; a click beside the bars reports nothing.
    EXPECT_LT(chart->barCentre(2).y(), chart->barCentre(1).y());
    picked.clear();
    QTest::mouseClick(chart, Qt::LeftButton, {}, QPoint(chart->width() - 2, 2));
    EXPECT_TRUE(picked.isEmpty());
    // The pointer over a bar shows that a click picks it.
    QTest::mouseMove(chart, chart->barCentre(2));
    EXPECT_EQ(chart->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(chart, QPoint(chart->width() - 2, 2));
    EXPECT_EQ(chart->cursor().shape(), Qt::ArrowCursor);
    // A read-only property: it cannot be written from outside.
    EXPECT_FALSE(chart->setProperty("data", QVariant::fromValue(QList<double>{1, 2})));
    EXPECT_EQ(chart->data(), (QList<double>{5, 40}));
}
