/*
 * Tests comp6, which draws a count of radishes from 1 to 12 and of peppers from 12 to 42, lays
 * them out in grids of pictures and asks whether the peppers are a little more or much more.
 * counts() scripts both draws, and grid() builds the drawing expected for one grid. Label10
 * answers a little more, Label20 much more, Label3 deals the next question and Label4 leads back
 * to compare2.
 */
#include "harness.h"
#include "platform/controls.h"
#include "questions/random.h"

namespace {

// The first draw lands on `radishes` among 12 values from 1; the second lands on `peppers` among
// 31 values from 12, that is 12 to 42.
std::vector<double> counts(int radishes, int peppers) { return {rndFor(radishes, 12, 1), rndFor(peppers, 31, 12)}; }

// Picture i stands in column i % perRow and row i / perRow. For pepper 41, seven to a row at 450
// by 405, that is column 6 and row 5: 2700, 2025.
QStringList grid(const char* picture, int count, int perRow, int width, int height) {
    QStringList ops;
    for (int i = 0; i < count; ++i)
        ops << QString("picture %1 %2 %3").arg(picture).arg((i % perRow) * width).arg((i / perRow) * height);
    return ops;
}

}  // namespace

TEST(Comp6, RadishesInRowsOfFourAndPeppersInRowsOfSeven) {
    Harness h;
    h.random.script(counts(1, 42));
    Form* w = h.open("comp6");
    EXPECT_EQ(w->windowTitle(), QString("多一些还是多得多?"));
    EXPECT_EQ(w->pictureBox("Pic1")->drawing(), QStringList{"picture comp6.radish 0 0"});
    EXPECT_EQ(w->pictureBox("Pic2")->drawing(), grid("comp6.pepper", 42, 7, 450, 405));
    EXPECT_TRUE(w->pictureBox("Pic2")->drawing().endsWith("picture comp6.pepper 2700 2025"));
    h.random.script(counts(12, 12));
    h.click(w, "Label3");
    EXPECT_EQ(w->pictureBox("Pic1")->drawing(), grid("comp6.radish", 12, 4, 600, 810));
    EXPECT_EQ(w->pictureBox("Pic2")->drawing(), grid("comp6.pepper", 12, 7, 450, 405));
}

// Up to 15 more peppers is a little more; 16 or more is much more.
TEST(Comp6, ALittleMoreOrMuchMore) {
    struct Case { int radishes, peppers; const char* right; const char* wrong; };
    const Case cases[] = {
        {12, 27, "Label10", "Label20"},
        {11, 27, "Label20", "Label10"},
        {12, 12, "Label10", "Label20"},
        {1, 42, "Label20", "Label10"},
    };
    for (const Case& c : cases) {
        Harness h;
        h.random.script(counts(c.radishes, c.peppers));
        Form* w = h.open("comp6");
        h.click(w, c.wrong);
        EXPECT_EQ(h.text(w, "Label2"), QString("错了,重新输入!")) << c.radishes << " " << c.peppers;
        h.click(w, c.right);
        EXPECT_EQ(h.text(w, "Label2"), QString("第1题对了，你真棒！")) << c.radishes << " " << c.peppers;
        // A right answer clicked again counts as the next question.
        h.click(w, c.right);
        EXPECT_EQ(h.text(w, "Label2"), QString("第2题对了，你真棒！")) << c.radishes << " " << c.peppers;
    }
}

TEST(Comp6, SetOfTenHelpAndTheWayBack) {
    Harness h;
    h.random.script(counts(12, 27));
    Form* w = h.open("comp6");
    for (int i = 1; i <= 9; ++i)
        h.click(w, "Label10");
    // Nine are answered. Next clears the message but keeps the count.
    h.click(w, "Label3");
    EXPECT_EQ(h.text(w, "Label2"), QString());
    h.click(w, "Label10");
    EXPECT_EQ(h.text(w, "Label2"), QString("你得了100分!"));
    // After the hundred points the count starts again from question 1.
    h.click(w, "Label10");
    EXPECT_EQ(h.text(w, "Label2"), QString("第1题对了，你真棒！"));
    h.click(w, "Label1");
    EXPECT_EQ(h.messages, QStringList{"操作方法: 根据图示，点取多一些或多得多"});
    EXPECT_TRUE(h.sounds.isEmpty());
    h.click(w, "Label4");
    h.settle();
    EXPECT_EQ(h.forms.visible(), QStringList{"compare2"});
    EXPECT_FALSE(h.forms.isLoaded("comp6"));
    // Reopened after unloading, the window starts its count afresh.
    w = h.open("comp6");
    h.click(w, "Label10");
    EXPECT_EQ(h.text(w, "Label2"), QString("第1题对了，你真棒！"));
}
