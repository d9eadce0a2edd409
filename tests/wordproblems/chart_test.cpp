/*
 * Tests the class-size question in three ways. drawClassSizes turns four random draws into sizes
 * from 20 to 50 in class order. ClassSizes::isLargest marks every class that ties for the most.
 * The chart window shows the sizes in MSChart1 and judges a click on a bar. The fixture scripts
 * the random values through sizes() before it opens the window, so the bars are known. clickBar
 * then clicks the centre of one bar.
 */
#include <QTest>

#include "harness.h"
#include "platform/barchart.h"
#include "questions/random.h"
#include "wordproblems/classsizes.h"

namespace {

// Turns each wanted size into the value rndFor gives for it with 31 and 20, in the order given.
// That is the same form DrawnFrom20To50InClassOrder checks with 33.
std::vector<double> sizes(std::initializer_list<int> classes) {
    std::vector<double> values;
    for (int size : classes)
        values.push_back(rndFor(size, 31, 20));
    return values;
}

}  // namespace

TEST(ClassSizes, DrawnFrom20To50InClassOrder) {
    // The draw 0.0 gives the low end 20 and 0.99999 gives the high end 50. The draw 0.5 gives 35,
    // which fits 20 + 0.5×31 = 35.5 cut down to 35.
    ScriptedRandom edges({0.0, 0.99999, 0.5, rndFor(33, 31, 20)});
    EXPECT_EQ(drawClassSizes(edges).sizes, (std::array<int, 4>{20, 50, 35, 33}));
}

// isLargest takes a class number from 1 to 4. Each table row lists the expected flag per class,
// and 0 and 5 must be false.
TEST(ClassSizes, EveryClassTyingForTheMostIsTheLargest) {
    struct Case { std::array<int, 4> sizes; std::array<bool, 4> largest; };
    const Case cases[] = {
        {{45, 50, 30, 50}, {false, true, false, true}},
        {{50, 20, 20, 20}, {true, false, false, false}},
        {{20, 21, 22, 23}, {false, false, false, true}},
        {{33, 33, 33, 33}, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        // A ClassSizes built straight from the array, with no random draw involved.
        const ClassSizes classes{c.sizes};
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(classes.isLargest(k), c.largest[static_cast<std::size_t>(k - 1)]) << k;
        EXPECT_FALSE(classes.isLargest(0));
        EXPECT_FALSE(classes.isLargest(5));
    }
}

// win stays null until openWith, so bars() and clickBar may only be used after it.
class ChartWindow : public ::testing::Test {
protected:
    Harness h;
    Form* win = nullptr;
    BarChart* bars() { return win->chart("MSChart1"); }
    void openWith(std::initializer_list<int> classes) {
        h.random.script(sizes(classes));
        win = h.open("chart");
    }
    // A child's click on the middle of a bar.
    void clickBar(int series) {
        // barCentre is in the chart's own coordinates, so the click is sent to the chart widget
        // and lands on the bar.
        QTest::mouseClick(bars(), Qt::LeftButton, {}, bars()->barCentre(series));
    }
};

TEST_F(ChartWindow, ShowsTheFourSizesInClassOrder) {
    openWith({45, 50, 30, 50});
    EXPECT_EQ(win->windowTitle(), QString("统计人数"));
    EXPECT_EQ(h.text(win, "Label1"), QString("一年级4个班的人数统计如下:"));
    EXPECT_EQ(h.text(win, "Label2"), QString("哪个班的人数最多？"));
    // Checks the chart's design rectangle, its data in class order and its category label.
    EXPECT_EQ(win->designRect("MSChart1"), QRect(0, 840, 6015, 3135));
    EXPECT_EQ(bars()->property("data").value<QList<double>>(), (QList<double>{45, 50, 30, 50}));
    EXPECT_EQ(bars()->categoryLabel(), QString("班级"));
    // The bars stand left to right in class order, each over its class's name
    // and as tall as its size.
    const QStringList names{"Label3", "Label4", "Label5", "Label6"};
    // Maps each bar centre into window coordinates and needs it within half a name label's width
    // of that label's centre.
    for (int k = 1; k <= 4; ++k) {
        const QPoint centre = bars()->mapTo(win, bars()->barCentre(k));
        const QRect name = win->control(names[k - 1])->geometry();
        EXPECT_LT(std::abs(centre.x() - name.center().x()), name.width() / 2) << k;
    }
    // A smaller y is higher, so class 2 (50) stands taller than class 1 (45), and the two 50s
    // stand equally tall.
    EXPECT_LT(bars()->barCentre(2).y(), bars()->barCentre(1).y());
    EXPECT_EQ(bars()->barCentre(2).y(), bars()->barCentre(4).y());
}

TEST_F(ChartWindow, EveryBarOfTheLargestClassIsRightWhenClassesTie) {
    openWith({45, 50, 30, 50});
    // A wrong click gives the retry text and plays no "play" sound.
    clickBar(1);
    EXPECT_EQ(h.text(win, "Label7"), QString("错了,重新选择!"));
    EXPECT_TRUE(h.sounds.filter("play").isEmpty());
    // With 50 tied at bars 2 and 4, both count. Each right click adds "play" and "prev".
    clickBar(2);
    EXPECT_EQ(h.text(win, "Label7"), QString("第1题对了,真聪明!"));
    clickBar(3);
    EXPECT_EQ(h.text(win, "Label7"), QString("错了,重新选择!"));
    clickBar(4);
    EXPECT_EQ(h.text(win, "Label7"), QString("第2题对了,真聪明!"));
    EXPECT_EQ(h.sounds.mid(1), (QStringList{"play", "prev", "play", "prev"}));
}

// There is no open question: every click on the right bar counts again.
TEST_F(ChartWindow, TenRightClicksInARowMakeASetOfTen) {
    // Bar 3 (49) is the only largest. The tenth right click shows the score text, and the eleventh
    // starts a new set at 1. Every right click plays, 11 in all.
    openWith({20, 21, 49, 22});
    for (int i = 1; i <= 11; ++i) {
        clickBar(3);
        const QString want = i == 10 ? QString("你得了100分") : QString("第%1题对了,真聪明!").arg(i == 11 ? 1 : i);
        EXPECT_EQ(h.text(win, "Label7"), want) << i;
    }
    EXPECT_EQ(h.sounds.count("play"), 11);
    // A wrong click does not restart the set, so the next right one is the second.
    clickBar(1);
    EXPECT_EQ(h.text(win, "Label7"), QString("错了,重新选择!"));
    clickBar(3);
    EXPECT_EQ(h.text(win, "Label7"), QString("第2题对了,真聪明!"));
}

TEST_F(ChartWindow, NextQuestionHelpAndTheWayBack) {
    openWith({30, 40, 35, 25});
    // One right click before Command1 makes the numbering continue at 2 after the redraw.
    clickBar(2);
    h.random.script(sizes({50, 20, 20, 21}));
    // Command1 draws new sizes into the chart and empties the feedback line.
    h.click(win, "Command1");
    EXPECT_EQ(h.text(win, "Label7"), QString());
    EXPECT_EQ(bars()->data(), (QList<double>{50, 20, 20, 21}));
    clickBar(1);
    EXPECT_EQ(h.text(win, "Label7"), QString("第2题对了,真聪明!"));
    // Command3 shows the help message.
    h.click(win, "Command3");
    EXPECT_EQ(h.messages, QStringList{"操作方法: 直接点取直方图中人数最多的柱形"});
    // Command2 plays "close" and shows mathmain again, while the chart form stays loaded.
    h.click(win, "Command2");
    EXPECT_EQ(h.sounds.last(), QString("close"));
    EXPECT_EQ(h.forms.visible(), QStringList{"mathmain"});
    EXPECT_TRUE(h.forms.isLoaded("chart"));
    // Nothing of the old visit shows again.
    h.random.script(sizes({22, 44, 33, 21}));
    // Opening again returns the same form, now with empty feedback, newly drawn bars and the set
    // restarted at 1.
    EXPECT_EQ(h.open("chart"), win);
    EXPECT_EQ(h.text(win, "Label7"), QString());
    EXPECT_EQ(bars()->data(), (QList<double>{22, 44, 33, 21}));
    clickBar(2);
    EXPECT_EQ(h.text(win, "Label7"), QString("第1题对了,真聪明!"));
}
