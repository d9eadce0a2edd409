/*
 * Tests contrast and comp5, the two windows that ask in two steps, with one suite run over both.
 * The child first picks the group asked for (more flowers or radishes in contrast, fewer mushrooms
 * in comp5), or Label4 when the groups are equal, and then types the difference into `output`.
 * Both counts are scripted from 1 to the window's largest. The tests also check the sounds, the
 * help and the way back to compare2, and a table checks how each window reads the typed
 * difference.
 */
#include "questions/programfiles.h"
#include "harness.h"
#include "platform/controls.h"
#include "questions/random.h"
#include "platform/services.h"

namespace {

// The two wrong messages differ only in their punctuation: full-width for a wrong click, plain for
// a wrong typed answer.
const QString kWrongClick = QStringLiteral("错了，重新输入！");
const QString kWrongTyped = QStringLiteral("错了,重新输入!");
QString praise(int n) { return QString("第%1题对了，你真棒！").arg(n); }

// Both windows ask in two steps: choose a group, then type the difference.
struct Groups {
    const char* window;
    // Both counts are drawn from 1 to this.
    int largest;
    const char* first;   // the control that chooses the first group
    const char* second;  // the second group
    const char* back;    // the menu "退出" leads to
    const char* help;
};
const Groups kContrast{"contrast", 8, "Picture1", "Picture2", "compare2",
                       "操作方法: 先点取花或萝卜中的多者，再填写结果；一样多时，点取一样多"};
const Groups kComp5{"comp5", 5, "Image1", "Image2", "compare2",
                    "操作方法: 先点取白蘑菇或黑蘑菇中的少者，再填写结果；一样多时，点取一样多"};

class GroupWindow : public ::testing::TestWithParam<Groups> {
protected:
    Harness h;
    Form* w = nullptr;
    const Groups& g() const { return GetParam(); }
    std::vector<double> counts(int first, int second) const {
        // Each draw lands on its count among `largest` values from 1.
        return {rndFor(first, g().largest, 1), rndFor(second, g().largest, 1)};
    }
    void openWith(int first, int second) {
        h.random.script(counts(first, second));
        w = h.open(g().window);
    }
    void next(int first, int second) {
        h.random.script(counts(first, second));
        h.click(w, "Command1");
    }
    // The answer box is Label2 with `output`; both show only once the right group is chosen.
    bool boxShown() const { return w->isShown("Label2") && w->isShown("output"); }
};

INSTANTIATE_TEST_SUITE_P(Both, GroupWindow, ::testing::Values(kContrast, kComp5),
                         [](const auto& info) { return std::string(info.param.window); });

}  // namespace

TEST_P(GroupWindow, OnlyTheGroupAskedForShowsTheBox) {
    // Flowers are more in `contrast`; black mushrooms are fewer in `comp5`.
    const bool more = QString(g().window) == "contrast";
    // 5 against 1 in contrast and 1 against 5 in comp5: either way the first group is the one
    // asked for, and the difference is 4.
    openWith(more ? 5 : 1, more ? 1 : 5);
    EXPECT_FALSE(boxShown());
    h.click(w, g().second);
    EXPECT_EQ(h.text(w, "Label3"), kWrongClick);
    // The groups differ, so "一样多" is wrong too.
    h.click(w, "Label4");
    EXPECT_EQ(h.text(w, "Label3"), kWrongClick);
    EXPECT_FALSE(boxShown());
    h.click(w, g().first);
    EXPECT_EQ(h.text(w, "Label3"), QString());
    EXPECT_TRUE(boxShown());
    EXPECT_EQ(w->focusWidget(), w->control("output"));
    h.answer(w, "output", "5");
    EXPECT_EQ(h.text(w, "Label3"), kWrongTyped);
    h.answer(w, "output", "4");
    EXPECT_EQ(h.text(w, "Label3"), praise(1));
    // The first sound is the one played on opening; a right answer adds "play" and then "prev".
    EXPECT_EQ(h.sounds.mid(1), (QStringList{"play", "prev"}));
    // Answered: Enter does nothing, but the group may still be chosen again,
    // which wipes the praise.
    h.enter(w, "output");
    EXPECT_EQ(h.text(w, "Label3"), praise(1));
    h.click(w, g().first);
    EXPECT_EQ(h.text(w, "Label3"), QString());
    // The praise is gone and the same right answer earns nothing new: no text and no further
    // sound.
    h.answer(w, "output", "4");
    EXPECT_EQ(h.text(w, "Label3"), QString());
    EXPECT_EQ(h.sounds.size(), 3);
    // The next question hides the box again.
    next(2, 2);
    EXPECT_FALSE(boxShown());
    EXPECT_EQ(h.text(w, "output"), QString());
}

TEST_P(GroupWindow, EqualGroupsAreAnsweredByTheClickAloneAsOftenAsItIsClicked) {
    openWith(4, 4);
    h.click(w, g().first);
    EXPECT_EQ(h.text(w, "Label3"), kWrongClick);
    h.click(w, g().second);
    EXPECT_EQ(h.text(w, "Label3"), kWrongClick);
    EXPECT_FALSE(boxShown());
    h.click(w, "Label4");
    // With equal groups the click alone is the answer, and each click praises the next question.
    EXPECT_EQ(h.text(w, "Label3"), praise(1));
    h.click(w, "Label4");
    EXPECT_EQ(h.text(w, "Label3"), praise(2));
    EXPECT_EQ(h.sounds.mid(1), (QStringList{"play", "prev", "play", "prev"}));
}

// One set of ten runs over both kinds of answer.
TEST_P(GroupWindow, OneSetOfTenOverClicksAndTypedDifferences) {
    openWith(3, 3);
    // Five equal-group clicks are questions 1 to 5.
    for (int i = 1; i <= 5; ++i)
        h.click(w, "Label4");
    for (int i = 6; i <= 9; ++i) {
        next(g().largest, 1);
        // The first group has the larger count: it is the one asked for in contrast, while in
        // comp5 it is the second, the fewer.
        h.click(w, QString(g().window) == "contrast" ? g().first : g().second);
        h.answer(w, "output", QString::number(g().largest - 1));
        EXPECT_EQ(h.text(w, "Label3"), praise(i));
    }
    next(1, 1);
    h.click(w, "Label4");
    EXPECT_EQ(h.text(w, "Label3"), QString("你得了100分!"));
    EXPECT_EQ(h.sounds.count("play"), 10);
    // The set is over, so the count starts again from question 1.
    h.click(w, "Label4");
    EXPECT_EQ(h.text(w, "Label3"), praise(1));
}

TEST_P(GroupWindow, HelpAndTheWayBack) {
    openWith(2, 3);
    // Opening the window opens its sound file and plays nothing yet.
    EXPECT_EQ(h.sounds, QStringList{"open " + programfiles::folder() + "/Correct0.wav"});
    h.click(w, "Command3");
    EXPECT_EQ(h.messages, QStringList{g().help});
    // 2 against 3 is not equal, so this click is wrong and is not counted.
    h.click(w, "Label4");
    h.click(w, "Command2");
    h.settle();
    // Leaving closes the sound.
    EXPECT_EQ(h.sounds.last(), QString("close"));
    EXPECT_EQ(h.forms.visible(), QStringList{g().back});
    EXPECT_FALSE(h.forms.isLoaded(g().window));
    openWith(3, 3);
    EXPECT_EQ(h.text(w, "Label3"), QString());
    h.click(w, "Label4");
    EXPECT_EQ(h.text(w, "Label3"), praise(1));
}

// `contrast` reads the difference as a number; `comp5` wants its exact digits.
TEST(GroupDifference, ContrastReadsANumberAndComp5TheExactDigits) {
    struct Case {
        const char* window;
        const char* typed;
        bool right;
    };
    const Case cases[] = {
        {"contrast", "3", true},    {"contrast", "03", true},    {"contrast", "3.0", true},
        {"contrast", " 3 ", true},  {"contrast", "3 ", true},    {"contrast", "", false},
        {"contrast", "abc", false}, {"contrast", "3a", false},   {"contrast", "4", false},
        {"contrast", " ", false},   {"contrast", "3 3", false},  {"contrast", "-3", false},
        {"comp5", "3", true},       {"comp5", "03", false},      {"comp5", " 3", false},
        {"comp5", "3.0", false},    {"comp5", "", false},        {"comp5", "x", false},
    };
    for (const Case& c : cases) {
        Harness h;
        const bool contrast = QString(c.window) == "contrast";
        // The largest count of each window, as in kContrast and kComp5.
        const int largest = contrast ? 8 : 5;
        // 3 flowers and 6 radishes; 2 black and 5 white mushrooms.
        h.random.script({rndFor(contrast ? 3 : 2, largest, 1), rndFor(contrast ? 6 : 5, largest, 1)});
        Form* w = h.open(c.window);
        // Radishes are the more in contrast and black mushrooms the fewer in comp5: the right
        // group either way, with a difference of 3.
        h.click(w, contrast ? "Picture2" : "Image1");
        h.answer(w, "output", c.typed);
        EXPECT_EQ(h.text(w, "Label3"), c.right ? praise(1) : kWrongTyped) << c.window << " \"" << c.typed << '"';
    }
}

TEST(Contrast, RowsArePaintedFromTheTwoPictures) {
    Harness h;
    // Eight flowers and one radish.
    h.random.script({rndFor(8, 8, 1), rndFor(1, 8, 1)});
    Form* w = h.open("contrast");
    EXPECT_EQ(w->windowTitle(), QString("比较哪个多?或一样多？"));
    QStringList flowers;
    // The flowers stand in one row, 900 apart.
    for (int i = 0; i < 8; ++i)
        flowers << QString("picture contrast.flower %1 0").arg(i * 900);
    EXPECT_EQ(w->pictureBox("Picture1")->drawing(), flowers);
    EXPECT_EQ(w->pictureBox("Picture2")->drawing(), QStringList{"picture contrast.radish 0 0"});
    EXPECT_EQ(w->designRect("pic1"), QRect(480, 120, 900, 945));
    EXPECT_EQ(w->designRect("pic2"), QRect(1560, 0, 900, 975));
}
