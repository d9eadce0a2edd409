/*
 * Tests the fruit-group drills: the drawing of a question, the equation and sentence texts, and
 * the two windows multiply2 and devide2. Random values are scripted through the harness before a
 * window opens or its next question is asked. What the window paints is read back from its canvas
 * operations as picture names with their top-left corners. The answers given are then checked
 * against the status label and the list of sounds played.
 */
#include <QPoint>

#include "questions/programfiles.h"
#include "drills/fruitgroups.h"
#include "harness.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "questions/random.h"
#include "platform/services.h"

namespace {

// The random values that draw `perGroup` fruits in each of `count` groups.
std::vector<double> groups(int perGroup, int count) { return {rndFor(perGroup, 4, 1), rndFor(count, 6, 1)}; }

// What was painted on the window: one picture per group, with its top-left corner.
struct Painted {
    QString picture;
    QPoint at;
    bool operator==(const Painted&) const = default;
};
// Every recorded operation is expected to paint a picture. Its corner is truncated to whole units
// for the comparison.
std::vector<Painted> painted(Form* w) {
    std::vector<Painted> out;
    for (const DrawOp& op : w->canvas().ops()) {
        EXPECT_EQ(op.type, DrawOp::Type::Picture);
        out.push_back({op.picture, QPoint(int(op.x1), int(op.y1))});
    }
    return out;
}
// Lets gtest print a mismatched Painted as its picture name and point.
void PrintTo(const Painted& p, std::ostream* os) {
    *os << p.picture.toStdString() << " at (" << p.at.x() << ", " << p.at.y() << ")";
}

// ASCII comma and exclamation mark, as the windows show them.
const QString kWrong = QStringLiteral("错了,重新输入!");
// n is the count of right answers, e.g. praise(2) is the text after the second one.
QString praise(int n) { return QString("第%1题对了，你真棒！").arg(n); }

}  // namespace

TEST(FruitGroups, DrawsFruitsPerGroupThenGroupCount) {
    // Six values give three questions of two draws each. perGroup is drawn before count. 0.0 gives
    // the lowest values (1 and 1), and 0.99999 gives the highest (4 and 6).
    ScriptedRandom r({rndFor(3, 4, 1), rndFor(4, 6, 1), 0.0, 0.0, 0.99999, 0.99999});
    FruitGroups g = drawFruitGroups(r);
    EXPECT_EQ(g.perGroup, 3);
    EXPECT_EQ(g.count, 4);
    EXPECT_EQ(g.total(), 12);
    g = drawFruitGroups(r);
    EXPECT_EQ(g.perGroup, 1);
    EXPECT_EQ(g.count, 1);
    g = drawFruitGroups(r);
    EXPECT_EQ(g.perGroup, 4);
    EXPECT_EQ(g.count, 6);
}

TEST(FruitGroups, TextsOfTheQuestion) {
    // The equations use a lowercase x and give the product, e.g. {3,4} gives 3x4=12 and 4x3=12.
    const ProductEquations eq = productEquations({3, 4});
    EXPECT_EQ(eq.perGroupFirst, QString("3x4=12"));
    EXPECT_EQ(eq.groupsFirst, QString("4x3=12"));
    EXPECT_EQ(sharingSentence({4, 6}), QString("一共有24个水果，分给大家吃，每人4个，可分给几个人？"));
    EXPECT_EQ(sharingSentence({3, 4}), QString("一共有12个水果，分给大家吃，每人3个，可分给几个人？"));
}

// Both windows paint the groups the same way; `devide2` one row lower.
class FruitWindow : public ::testing::TestWithParam<const char*> {
protected:
    Harness h;
    Form* w = nullptr;
    // devide2 paints its first row 380 units lower than multiply2 (1700 against 1320).
    int firstRow() const { return QString(GetParam()) == "devide2" ? 1700 : 1320; }
    void openWith(int perGroup, int count) {
        h.random.script(groups(perGroup, count));
        w = h.open(GetParam());
    }
};

INSTANTIATE_TEST_SUITE_P(Both, FruitWindow, ::testing::Values("multiply2", "devide2"));

TEST_P(FruitWindow, GroupsArePaintedThreeToARow) {
    openWith(3, 2);
    // Groups stand 2500 units apart in a row (480, 2980, 5480), and rows stand 1540 apart.
    const int top = firstRow(), second = top + 1540;
    EXPECT_EQ(painted(w), (std::vector<Painted>{{"fruit.apples3", {480, top}}, {"fruit.apples3", {2980, top}}}));
    h.random.script(groups(4, 6));
    h.click(w, "Command1");
    const QString s = "fruit.strawberries";
    // Six groups fill two rows of three. Four per group shows the strawberry picture.
    EXPECT_EQ(painted(w), (std::vector<Painted>{{s, {480, top}}, {s, {2980, top}}, {s, {5480, top}},
                                                {s, {480, second}}, {s, {2980, second}}, {s, {5480, second}}}));
}

TEST_P(FruitWindow, EachFruitCountHasItsPicture) {
    struct Case { int perGroup; const char* source; const char* picture; };
    const Case cases[] = {
        {1, "Image3", "fruit.banana"},
        {2, "Image2", "fruit.oranges"},
        {3, "Image1", "fruit.apples3"},
        {4, "Image4", "fruit.strawberries"},
    };
    openWith(1, 1);
    // The hidden source image for each count holds the picture that is painted once per group.
    for (const Case& c : cases) {
        EXPECT_EQ(fruitSource(c.perGroup), QString(c.source));
        EXPECT_FALSE(w->isShown(c.source));
        EXPECT_EQ(w->image(c.source)->picture(), QString(c.picture));
        h.random.script(groups(c.perGroup, 1));
        h.click(w, "Command1");
        EXPECT_EQ(painted(w), (std::vector<Painted>{{c.picture, {480, firstRow()}}})) << c.perGroup;
    }
}

TEST_P(FruitWindow, NextQuestionClearsAndExitUnloadsBackToTheMenu) {
    openWith(2, 5);
    // A wrong answer sets the refusal text, so that the next question can be seen clearing it.
    h.type(w, "output", "x");
    h.enter(w, "output");
    EXPECT_EQ(h.text(w, "Label2"), kWrong);
    h.random.script(groups(1, 1));
    h.click(w, "Command1");
    EXPECT_EQ(painted(w).size(), 1u);
    EXPECT_EQ(h.text(w, "Label2"), QString());
    EXPECT_EQ(h.text(w, "output"), QString());
    EXPECT_FALSE(w->hasControl("Command3"));  // no help in these windows
    h.click(w, "Command2");
    // The first sound opens Correct0.wav from the program folder, and leaving closes it.
    EXPECT_EQ(h.sounds.first(), "open " + programfiles::folder() + "/Correct0.wav");
    EXPECT_EQ(h.sounds.last(), QString("close"));
    // Command2 returns to the chengchu menu and unloads the drill window.
    EXPECT_EQ(h.forms.visible(), QStringList{"chengchu"});
    EXPECT_FALSE(h.forms.isLoaded(GetParam()));
}

TEST(Multiply2, AcceptsBothOrdersOfTheEquationOnly) {
    Harness h;
    h.random.script(groups(1, 5));
    Form* w = h.open("multiply2");
    EXPECT_EQ(w->windowTitle(), QString("列乘法算式"));
    EXPECT_EQ(h.text(w, "Label1"), QString("列式计算共有多少个水果？"));
    // Only an exact "1x5=5" or "5x1=5" is right: no ×, X or *, no spaces, no swapped sides, no
    // bare product.
    for (const char* wrong : {"5", "1×5=5", "1X5=5", "1x5 = 5", "1x5=5 ", "5=1x5", "1*5=5", ""}) {
        h.answer(w, "output", QString::fromUtf8(wrong));
        EXPECT_EQ(h.text(w, "Label2"), kWrong) << wrong;
    }
    // Wrong answers play no sound. The one sound is the open from the window's start.
    EXPECT_EQ(h.sounds.size(), 1);
    h.answer(w, "output", "1x5=5");
    EXPECT_EQ(h.text(w, "Label2"), praise(1));
    h.answer(w, "output", "5x1=5");
    EXPECT_EQ(h.text(w, "Label2"), praise(2));
    // No open-question flag: each further Enter with a right text counts.
    h.enter(w, "output");
    EXPECT_EQ(h.text(w, "Label2"), praise(3));
    // Each right answer adds a play and a prev.
    EXPECT_EQ(h.sounds.mid(1), (QStringList{"play", "prev", "play", "prev", "play", "prev"}));
}

TEST(Devide2, AsksHowManyPeopleAndTakesOneRightAnswer) {
    Harness h;
    h.random.script(groups(4, 6));
    Form* w = h.open("devide2");
    EXPECT_EQ(w->windowTitle(), QString("这些水果可分给几个人？"));
    EXPECT_EQ(h.text(w, "Label1"), QString("一共有24个水果，分给大家吃，每人4个，可分给几个人？"));
    // The answer is compared as exact text, so "06" and "6 " are wrong.
    for (const char* wrong : {"24", "4", "06", "6 ", ""}) {
        h.answer(w, "output", wrong);
        EXPECT_EQ(h.text(w, "Label2"), kWrong) << wrong;
    }
    h.answer(w, "output", "6");
    EXPECT_EQ(h.text(w, "Label2"), praise(1));
    // Answered: further Enter presses, right or wrong, change nothing.
    h.enter(w, "output");
    h.answer(w, "output", "5");
    EXPECT_EQ(h.text(w, "Label2"), praise(1));
    // Only the one right answer played, because later presses were ignored.
    EXPECT_EQ(h.sounds.mid(1), (QStringList{"play", "prev"}));
    h.random.script(groups(3, 4));
    // The next question clears the status text and opens the question again.
    h.click(w, "Command1");
    EXPECT_EQ(h.text(w, "Label1"), QString("一共有12个水果，分给大家吃，每人3个，可分给几个人？"));
    EXPECT_EQ(h.text(w, "Label2"), QString());
    h.answer(w, "output", "4");
    EXPECT_EQ(h.text(w, "Label2"), praise(2));
}
