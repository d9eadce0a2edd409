/*
 * Tests the times-table drill in two layers. First comes the pure question builder
 * timesTableQuestion. Then come both windows, "multiply" and "chufa", driven through a Harness
 * that records sounds and messages and hands out scripted random values. Each parameterised case
 * opens the window named by its parameter, clicks buttons and types answers, and checks the
 * question in Label1, the feedback in Label3, the option buttons and the recorded sounds. Values
 * are scripted before the click that draws them, through second(), so "随机" mode lands on a known
 * second factor. The two windows differ only in which part of the fact is blank, so question() and
 * answerTo() build the expected text from the parameter.
 */
#include <QRadioButton>

#include "questions/programfiles.h"
#include "drills/timestables.h"
#include "harness.h"
#include "questions/random.h"
#include "platform/services.h"

namespace {

// The random value that makes the second factor `second` in "随机" mode.
double second(int value) { return rndFor(value, 9, 1); }

// Feedback that both windows put in Label3 for any wrong answer.
const QString kWrong = QStringLiteral("错了,重新输入!");
// Praise for the n-th right answer of the current set of ten; as the tests below show, the tenth
// gets the hundred-mark message instead.
QString praise(int n) { return QString("第%1题对了，你真棒！").arg(n); }

}  // namespace

// Multiply shows "a X b=" and expects the product; Divide shows the product with a gap for the
// second factor and expects that factor, e.g. (3, 4) gives "3 X       =12" with answer 4.
TEST(TimesTableQuestion, TextsAndAnswers) {
    struct Case { TimesTable kind; int first, second; const char* text; int answer; };
    const Case cases[] = {
        {TimesTable::Multiply, 1, 1, "1 X 1=", 1},
        {TimesTable::Multiply, 3, 4, "3 X 4=", 12},
        {TimesTable::Multiply, 9, 9, "9 X 9=", 81},
        {TimesTable::Divide, 3, 4, "3 X       =12", 4},
        {TimesTable::Divide, 6, 8, "6 X       =48", 8},
    };
    for (const Case& c : cases) {
        const TimesTableQuestion q = timesTableQuestion(c.kind, c.first, c.second);
        EXPECT_EQ(q.text, QString(c.text));
        EXPECT_EQ(q.answer, c.answer) << c.text;
    }
}

// Both windows of the pair behave alike; each case runs on both.
class TimesTableWindow : public ::testing::TestWithParam<const char*> {
protected:
    Harness h;
    Form* w = nullptr;
    // Only the parameter "chufa" selects the divide expectations; every other value expects
    // multiply.
    bool divide() const { return QString(GetParam()) == "chufa"; }
    void open() { w = h.open(GetParam()); }
    // The question for the factors, and the text that answers it.
    QString question(int first, int second) const {
        return timesTableQuestion(divide() ? TimesTable::Divide : TimesTable::Multiply, first, second).text;
    }
    // Divide expects the missing factor and multiply the product, e.g. (7, 3) gives "3" or "21".
    QString answerTo(int first, int second) const { return QString::number(divide() ? second : first * second); }
};

// Each TEST_P below runs twice, once for each window name.
INSTANTIATE_TEST_SUITE_P(Both, TimesTableWindow, ::testing::Values("multiply", "chufa"));

TEST_P(TimesTableWindow, OpensOnTheFirstFactOfTableOne) {
    // A value is scripted but should stay unused, so used() at 0 proves that opening draws
    // nothing.
    h.random.script({second(5)});
    open();
    EXPECT_EQ(w->windowTitle(), QString(divide() ? "除法口诀" : "乘法口诀"));
    EXPECT_EQ(h.text(w, "Label2"), QString(divide() ? "除法口诀" : "乘法口诀"));
    // The window opens on 1 X 1; chufa leaves its gap where the second factor stands.
    EXPECT_EQ(h.text(w, "Label1"), QString(divide() ? "1 X       =1" : "1 X 1="));
    EXPECT_EQ(h.random.used(), 0u);  // the first question is not drawn
    EXPECT_TRUE(w->option("Option2")->isChecked());
    EXPECT_FALSE(w->option("Option1")->isChecked());
    EXPECT_EQ(h.text(w, "Label3"), QString());
    // The only sound at opening is the open command for Correct0.wav in the program folder.
    EXPECT_EQ(h.sounds, QStringList{"open " + programfiles::folder() + "/Correct0.wav"});
}

TEST_P(TimesTableWindow, EveryEnterWithTheRightTextCountsAgain) {
    open();
    // Answers with a leading zero, a space, letters or nothing at all are wrong even where they
    // read as the number 1, because the check is on exact text.
    for (const char* wrong : {"", "01", "1 ", " 1", "2", "a"}) {
        h.answer(w, "output", wrong);
        EXPECT_EQ(h.text(w, "Label3"), kWrong) << wrong;
    }
    h.answer(w, "output", "1");
    EXPECT_EQ(h.text(w, "Label3"), praise(1));
    // No open-question flag: the same answer counts again, with the sound.
    for (int i = 2; i <= 11; ++i) {
        h.enter(w, "output");
        EXPECT_EQ(h.text(w, "Label3"), i == 10 ? QString("你得了100分!") : praise(i == 11 ? 1 : i)) << i;
    }
    // One open command plus a play/prev pair for each of the 11 right answers gives 23 entries.
    EXPECT_EQ(h.sounds.size(), 1 + 2 * 11);
    EXPECT_EQ(h.sounds.mid(1, 4), (QStringList{"play", "prev", "play", "prev"}));
}

TEST_P(TimesTableWindow, AtRandomTheChosenTableStays) {
    open();
    // a7 picks table 7; in "随机" mode each Command1 draws only the second factor, so the table
    // stays at 7.
    h.click(w, "a7");
    int right = 0;
    for (int s : {3, 9, 1}) {
        h.random.script({second(s)});
        h.click(w, "Command1");
        EXPECT_EQ(h.text(w, "Label1"), question(7, s));
        EXPECT_EQ(h.text(w, "output"), QString());
        h.answer(w, "output", answerTo(7, s));
        EXPECT_EQ(h.text(w, "Label3"), praise(++right));
    }
}

TEST_P(TimesTableWindow, InOrderFromTheStartOfTheTable) {
    open();
    h.answer(w, "output", "1");
    h.click(w, "Option1");
    EXPECT_TRUE(w->option("Option1")->isChecked());
    // The first Command1 after choosing order shows 1 X 1 again rather than 1 X 2, so nine clicks
    // end on 1 X 9 and the tenth moves on to table 2.
    for (int s = 1; s <= 9; ++s) {
        h.click(w, "Command1");
        EXPECT_EQ(h.text(w, "Label1"), question(1, s)) << s;
        EXPECT_EQ(h.text(w, "Label3"), QString());
    }
    h.click(w, "Command1");
    EXPECT_EQ(h.text(w, "Label1"), question(2, 1));
    EXPECT_EQ(h.random.used(), 0u);
    h.answer(w, "output", answerTo(2, 1));
    EXPECT_EQ(h.text(w, "Label3"), praise(2));  // "下一题" keeps the count
}

// Table 9 wraps back to 9 X 1 rather than moving to another table, and the count still starts at 1
// because nothing was answered before.
TEST_P(TimesTableWindow, AfterNineNinesTheTableStartsAgainAtNine) {
    open();
    h.click(w, "Option1");
    h.click(w, "a9");
    for (int s = 1; s <= 9; ++s)
        h.click(w, "Command1");
    EXPECT_EQ(h.text(w, "Label1"), question(9, 9));
    h.click(w, "Command1");
    EXPECT_EQ(h.text(w, "Label1"), question(9, 1));
    h.answer(w, "output", answerTo(9, 1));
    EXPECT_EQ(h.text(w, "Label3"), praise(1));
}

// Choosing where the next question starts must leave the question on show,
// and its answer, as they are.
TEST_P(TimesTableWindow, StartButtonsAndOrderLeaveTheShownQuestionAlone) {
    open();
    // Neither a3 nor Option1 changes the question on show, and the count carries over: praise 1
    // after a3, praise 2 after Option1, and praise 3 for 3 X 1 once Command1 applies both choices.
    for (const char* choice : {"a3", "Option1"}) {
        h.click(w, choice);
        EXPECT_EQ(h.text(w, "Label1"), question(1, 1)) << choice;
        h.answer(w, "output", "0");
        EXPECT_EQ(h.text(w, "Label3"), kWrong) << choice;
        h.answer(w, "output", "1");
        EXPECT_EQ(h.text(w, "Label3"), praise(choice == QString("a3") ? 1 : 2)) << choice;
    }
    h.click(w, "Command1");
    EXPECT_EQ(h.text(w, "Label1"), question(3, 1));
    h.answer(w, "output", answerTo(3, 1));
    EXPECT_EQ(h.text(w, "Label3"), praise(3));
}

TEST_P(TimesTableWindow, HelpThenExitUnloadsBackToTheMenu) {
    open();
    h.click(w, "Command3");
    // Messages are recorded as "title: text".
    EXPECT_EQ(h.messages, QStringList{"操作方法: 随意选取开始位置、顺序或随机方式，再填写结果"});
    h.click(w, "a5");
    h.click(w, "Option1");
    h.answer(w, "output", "1");
    h.click(w, "Command2");
    EXPECT_EQ(h.sounds.last(), QString("close"));
    EXPECT_EQ(h.forms.visible(), QStringList{"formula"});
    // Exit unloads the window instead of hiding it, so reopening builds a fresh one with table 1,
    // "随机" checked and the count back at 1.
    EXPECT_FALSE(h.forms.isLoaded(GetParam()));
    h.settle();
    // Opened again from the menu: table 1, "随机", a new set of ten.
    h.click(h.form("formula"), divide() ? "Command3" : "Command2");
    w = h.form(GetParam());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(h.text(w, "Label1"), question(1, 1));
    EXPECT_TRUE(w->option("Option2")->isChecked());
    h.answer(w, "output", "1");
    EXPECT_EQ(h.text(w, "Label3"), praise(1));
}

TEST(Chufa, AsksForTheMissingFactor) {
    Harness h;
    Form* w = h.open("chufa");
    h.click(w, "a6");
    h.random.script({second(8)});
    h.click(w, "Command1");
    EXPECT_EQ(h.text(w, "Label1"), QString("6 X       =48"));
    // The product, the shown factor and padded forms of the right factor are all refused.
    for (const char* wrong : {"48", "6", "08", "8 "}) {
        h.answer(w, "output", wrong);
        EXPECT_EQ(h.text(w, "Label3"), kWrong) << wrong;
    }
    h.answer(w, "output", "8");
    EXPECT_EQ(h.text(w, "Label3"), praise(1));
}
