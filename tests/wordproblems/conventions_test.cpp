#include "questions/programfiles.h"
#include "reading.h"
#include "questions/random.h"
#include "platform/services.h"

// What the four word problems share: each opens from its menu entry, counts
// right answers in sets of ten with the sound cue, helps where it has help,
// and leaves unloaded, back to its menu, so a second visit starts afresh.
struct WordProblem {
    const char* window;
    const char* menu;
    const char* button;     // the menu's entry that opens the window
    int drawn;              // every random draw gives this number
    const char* right;      // the right answer to the question it poses
    const char* helpText;   // nullptr: no help
};

void PrintTo(const WordProblem& c, std::ostream* os) { *os << c.window; }

class WordProblems : public ::testing::TestWithParam<WordProblem> {
protected:
    Harness h;
    Form* open() {
        h.random.script({rndFor(GetParam().drawn, 10, 1)});
        return h.open(GetParam().window);
    }
};

INSTANTIATE_TEST_SUITE_P(
    All, WordProblems,
    ::testing::Values(WordProblem{"sum", "sum1", "Command1", 3, "6", nullptr},
                      WordProblem{"lack", "surplus", "Command3", 3, "7", nullptr},
                      WordProblem{"remain", "surplus", "Command2", 3, "3",
                                  "先随意地把几个红桃从左边移到右边，再填写结果"},
                      WordProblem{"book", "surplus", "Command5", 3, "25-0=25",
                                  "用鼠标任意选取几本书，把书从书架上移到书包里，再在文本框里列算式计算"}),
    [](const auto& info) { return std::string(info.param.window); });

TEST_P(WordProblems, OpensFromItsMenuEntry) {
    Form* menu = h.open(GetParam().menu);
    h.random.script({rndFor(GetParam().drawn, 10, 1)});
    h.click(menu, GetParam().button);
    EXPECT_EQ(h.forms.visible(), QStringList{GetParam().window});
    h.answer(h.form(GetParam().window), "output", GetParam().right);
    EXPECT_EQ(h.text(h.form(GetParam().window), "Label2"), QString("第1题对了，你真棒！"));
}

TEST_P(WordProblems, RightAnswersCountInSetsOfTenWithTheCue) {
    Form* w = open();
    QStringList praise;
    for (int i = 0; i < 11; ++i) {
        h.click(w, "Command1");
        h.answer(w, "output", GetParam().right);
        praise << h.text(w, "Label2");
    }
    QStringList expected;
    for (int i = 1; i <= 9; ++i)
        expected << QString("第%1题对了，你真棒！").arg(i);
    expected << "你得了100分!" << "第1题对了，你真棒！";
    EXPECT_EQ(praise, expected);
    EXPECT_EQ(h.sounds.first(), "open " + programfiles::folder() + "/Correct0.wav");
    EXPECT_EQ(h.sounds.count("play"), 11);
    EXPECT_EQ(h.sounds.count("prev"), 11);
}

TEST_P(WordProblems, HelpWhereThereIsOne) {
    Form* w = open();
    if (!GetParam().helpText) {
        EXPECT_FALSE(w->hasControl("Command3"));
        return;
    }
    h.click(w, "Command3");
    EXPECT_EQ(h.messages, QStringList{QString("操作方法: ") + GetParam().helpText});
    EXPECT_EQ(h.text(w, "Label2"), QString());
}

TEST_P(WordProblems, LeavesUnloadedAndASecondVisitStartsAfresh) {
    Form* w = open();
    for (int i = 0; i < 3; ++i) {
        h.click(w, "Command1");
        h.answer(w, "output", GetParam().right);
    }
    h.type(w, "output", "9");
    h.click(w, "Command2");
    h.settle();
    EXPECT_EQ(h.sounds.last(), QString("close"));
    EXPECT_EQ(h.forms.visible(), QStringList{GetParam().menu});
    EXPECT_FALSE(h.forms.isLoaded(GetParam().window));
    w = open();
    EXPECT_EQ(h.text(w, "Label2"), QString());
    EXPECT_EQ(h.text(w, "output"), QString());
    h.answer(w, "output", GetParam().right);
    EXPECT_EQ(h.text(w, "Label2"), QString("第1题对了，你真棒！"));
    EXPECT_EQ(h.sounds.count(h.sounds.first()), 2);  // opened again
}
