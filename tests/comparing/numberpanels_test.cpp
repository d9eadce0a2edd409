/*
 * Exercises the compare and comp3 windows, which draw scripted numbers from 10 to 30 as dot panels
 * and judge clicks on them. Each test scripts the random values before opening the window or
 * pressing Command1. It then compares each picture box's recorded drawing operations with what
 * panel() builds. A right click writes a running praise into Label2 and the tenth a hundred-point
 * message, after which the count starts again. Command1 keeps the count; Command2 unloads the
 * window, and the count is lost.
 */
#include "harness.h"
#include "platform/controls.h"
#include "questions/random.h"

namespace {

// The comma and exclamation mark here are ASCII, unlike the full-width ones in praise(); the text
// is compared exactly.
const QString kWrong = QStringLiteral("错了,重新选择!");
QString praise(int n) { return QString("第%1题对了，你真棒！").arg(n); }

// Turns each wanted number into the scripted value that draws it from the 21 values starting at
// 10, in the order the window draws.
std::vector<double> numbers(const std::vector<int>& wanted) {
    std::vector<double> values;
    for (int n : wanted)
        values.push_back(rndFor(n, 21, 10));
    return values;
}

// What a panel should hold: its number printed near the bottom, then one dot
// per unit in rows of five.
QStringList panel(int number, double printX, double printY, int step, int radius, const char* colours) {
    QStringList ops{QString("print \" %1 \" %2 %3").arg(number).arg(printX).arg(printY)};
    for (int i = 0; i < number; ++i)
        ops << QString("circle %1 %2 %3 1 %4").arg((i % 5) * step + 300).arg((i / 5) * step + 300).arg(radius).arg(colours);
    return ops;
}

// Each picture box records its drawing as a list of text operations in its "drawing" property.
QStringList drawing(Form* w, const char* box) { return w->pictureBox(box)->property("drawing").toStringList(); }

}  // namespace

TEST(Compare, PanelsShowTheNumbersAsDots) {
    Harness h;
    h.random.script(numbers({10, 30}));
    Form* w = h.open("compare");
    EXPECT_EQ(w->windowTitle(), QString("比较大小"));
    EXPECT_EQ(drawing(w, "Picture1"), panel(10, 1067.5, 3615, 600, 200, "fore=#0000ff fill=#0000ff"));
    EXPECT_EQ(drawing(w, "Picture2"), panel(30, 1067.5, 3615, 600, 200, "fore=#0000ff fill=#ffff00"));
    h.random.script(numbers({17, 17}));
    h.click(w, "Command1");
    EXPECT_EQ(drawing(w, "Picture1"), panel(17, 1067.5, 3615, 600, 200, "fore=#0000ff fill=#0000ff"));
    EXPECT_EQ(drawing(w, "Picture2"), panel(17, 1067.5, 3615, 600, 200, "fore=#0000ff fill=#ffff00"));
}

TEST(Comp3, ThreePanelsAndTheRedrawOfWrittenDigits) {
    Harness h;
    // 12 and 25 are written as 1225, so 12, 22 and 25 are drawn again.
    h.random.script(numbers({12, 12, 25, 22, 25, 12, 30}));
    Form* w = h.open("comp3");
    EXPECT_EQ(w->windowTitle(), QString("3个数比较大小"));
    EXPECT_EQ(drawing(w, "Picture1"), panel(12, 647.5, 2655, 400, 150, "fore=#ff00ff fill=#ff00ff"));
    EXPECT_EQ(drawing(w, "Picture2"), panel(25, 647.5, 2655, 400, 150, "fore=#00ff00 fill=#00ff00"));
    // The third number stands in the middle panel.
    EXPECT_EQ(drawing(w, "Picture3"), panel(30, 647.5, 2655, 400, 150, "fore=#ffff00 fill=#ffff00"));
    // All seven scripted values are consumed, the redraws included.
    EXPECT_EQ(h.random.used(), 7u);
}

// Both windows judge a click alike: the panel whose number is larger than
// every other, or in `compare` "或一样大？" when the numbers are the same.
struct Choice {
    const char* window;
    // The panel numbers in the order they are drawn.
    std::vector<int> numbers;
    // The control whose click earns praise.
    const char* right;
};

class PanelChoice : public ::testing::TestWithParam<Choice> {};

// Equal numbers in compare make Label3 the right choice; in comp3 the largest of the three
// decides.
INSTANTIATE_TEST_SUITE_P(Cases, PanelChoice,
                         ::testing::Values(Choice{"compare", {30, 10}, "Picture1"},
                                           Choice{"compare", {19, 20}, "Picture2"},
                                           Choice{"compare", {10, 10}, "Label3"},
                                           Choice{"compare", {30, 30}, "Label3"},
                                           Choice{"comp3", {30, 12, 25}, "Picture1"},
                                           Choice{"comp3", {12, 30, 25}, "Picture2"},
                                           Choice{"comp3", {12, 25, 30}, "Picture3"}));

TEST_P(PanelChoice, OnlyTheRightChoiceCountsAndEachRightClickCountsAgain) {
    const Choice& c = GetParam();
    Harness h;
    h.random.script(numbers(c.numbers));
    Form* w = h.open(c.window);
    QStringList choices{"Picture1", "Picture2"};
    // The third choice is Label3 in compare and Picture3 in comp3, so each window's three choices
    // are tried once, in order.
    choices << (QString(c.window) == "compare" ? "Label3" : "Picture3");
    int count = 0;
    for (const QString& choice : choices) {
        h.click(w, choice);
        if (choice == c.right)
            EXPECT_EQ(h.text(w, "Label2"), praise(++count)) << qPrintable(choice);
        else
            EXPECT_EQ(h.text(w, "Label2"), kWrong) << qPrintable(choice);
    }
    // No open-question flag: the right choice counts every time.
    h.click(w, c.right);
    EXPECT_EQ(h.text(w, "Label2"), praise(2));
    EXPECT_TRUE(h.sounds.isEmpty());
    EXPECT_FALSE(w->hasControl("Command3"));
}

class PanelWindow : public ::testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(Both, PanelWindow, ::testing::Values("compare", "comp3"));

TEST_P(PanelWindow, SetOfTenSurvivesNextButNotLeaving) {
    Harness h;
    h.random.script(numbers({30, 12, 25}));
    Form* w = h.open(GetParam());
    for (int i = 1; i <= 9; ++i) {
        h.click(w, "Picture1");
        EXPECT_EQ(h.text(w, "Label2"), praise(i));
        if (i == 5) {
            // The same numbers again, so Picture1 stays right while Command1 is shown to keep the
            // count.
            h.random.script(numbers({30, 12, 25}));
            h.click(w, "Command1");
            EXPECT_EQ(h.text(w, "Label2"), QString());
        }
    }
    h.click(w, "Picture1");
    // The tenth right click gives the hundred-point message; the next starts the count at 1.
    EXPECT_EQ(h.text(w, "Label2"), QString("你得了100分!"));
    h.click(w, "Picture1");
    EXPECT_EQ(h.text(w, "Label2"), praise(1));
    h.click(w, "Picture1");

    // The count stands at 2 here; after leaving and reopening it begins at 1 again.
    h.click(w, "Command2");
    h.settle();
    EXPECT_EQ(h.forms.visible(), QStringList{"comp"});
    EXPECT_FALSE(h.forms.isLoaded(GetParam()));
    h.random.script(numbers({30, 12, 25}));
    w = h.open(GetParam());
    EXPECT_EQ(h.text(w, "Label2"), QString());
    h.click(w, "Picture1");
    EXPECT_EQ(h.text(w, "Label2"), praise(1));
    EXPECT_TRUE(h.sounds.isEmpty());
}
