/*
 * Tests the arithmetic drill: the question maker on its own, and the math window that uses it. The
 * question maker turns scripted random values into a question text, the right answer and whether a
 * division sign is shown. The window keeps its operation and range options and a count of right
 * answers. An open-question flag shuts after a right answer and opens again with the next
 * question.
 */
#include <QLabel>
#include <QRadioButton>

#include "questions/programfiles.h"
#include "drills/arithmetic.h"
#include "harness.h"
#include "questions/random.h"
#include "platform/services.h"

namespace {

// The random values that draw `first` (range "10") and then `second`.
std::vector<double> numbers(int first, int second, bool wide = false) {
    // The small range draws both numbers from 1 to 10. The wide range draws the first from 10 to
    // 100, as the range tests below show.
    return {wide ? rndFor(first, 91, 10) : rndFor(first, 10, 1), rndFor(second, 10, 1)};
}

}  // namespace

TEST(Arithmetic, QuestionsAndAnswers) {
    struct Case { const char* op; int first, second; const char* text; int answer; bool sign; };
    const Case cases[] = {
        {"+", 7, 3, " 7  +  3 = ", 10, false},
        {"-", 7, 3, " 7  -  3 = ", 4, false},
        {"-", 3, 8, " 8  -  3 = ", 5, false},
        {"-", 6, 6, " 6  -  6 = ", 0, false},
        {"*", 7, 3, " 7  X  3 = ", 21, false},
        {"/", 7, 3, " 21     3 = ", 7, true},
    };
    for (const Case& c : cases) {
        ScriptedRandom r(numbers(c.first, c.second));
        const ArithmeticQuestion q = poseArithmetic(c.op, "10", r);
        EXPECT_EQ(q.text, QString(c.text)) << c.op;
        EXPECT_EQ(q.answer, c.answer) << c.op;
        EXPECT_EQ(q.divisionSign, c.sign) << c.op;
    }
}

TEST(Arithmetic, RangesOfTheNumbers) {
    // Each question uses two values. Under "10", 0.0 gives 1+1 and 0.99999 gives 10+10.
    ScriptedRandom low({0.0, 0.0, 0.99999, 0.99999});
    EXPECT_EQ(poseArithmetic("+", "10", low).answer, 2);
    EXPECT_EQ(poseArithmetic("+", "10", low).answer, 20);
    ScriptedRandom wide({0.0, 0.0, 0.99999, 0.99999});
    EXPECT_EQ(poseArithmetic("+", "100", wide).text, QString(" 10  +  1 = "));
    // Under "100", 0.99999 draws 100 and 10, so division shows 100×10=1000 over 10.
    EXPECT_EQ(poseArithmetic("/", "100", wide).text, QString(" 1000     10 = "));
}

class MathWindow : public ::testing::Test {
protected:
    Harness h;
    Form* math = nullptr;
    void openWith(std::vector<double> values) {
        h.random.script(std::move(values));
        math = h.open("math");
    }
};

TEST_F(MathWindow, OpensOnAdditionInTheSmallRange) {
    openWith(numbers(7, 3));
    EXPECT_EQ(math->windowTitle(), QString("100以内的加减乘除"));
    EXPECT_EQ(h.text(math, "label1"), QString(" 7  +  3 = "));
    // Option1 and Option3 start checked.
    EXPECT_TRUE(math->option("Option1")->isChecked());
    EXPECT_TRUE(math->option("Option3")->isChecked());
    EXPECT_FALSE(math->isShown("Image1"));
    EXPECT_EQ(h.text(math, "Label2"), QString());
    // Opening the window plays only the open of Correct0.wav.
    EXPECT_EQ(h.sounds, QStringList{"open " + programfiles::folder() + "/Correct0.wav"});
}

TEST_F(MathWindow, ExactTextAnswerAndTheOpenQuestion) {
    openWith(numbers(7, 3));
    // The answer must match the text of the number exactly: no leading zero, no spaces.
    for (const char* wrong : {"010", "10 ", " 10", "", "ab"}) {
        h.answer(math, "output", wrong);
        EXPECT_EQ(h.text(math, "Label2"), QString("错了,重新输入!")) << wrong;
    }
    EXPECT_EQ(h.text(math, "output"), QString("ab"));  // a wrong answer stays in the box
    h.answer(math, "output", "10");
    EXPECT_EQ(h.text(math, "Label2"), QString("第1题对了，你真棒！"));
    EXPECT_EQ(h.sounds.mid(1), (QStringList{"play", "prev"}));
    // Answered: Enter does nothing until the next question.
    h.enter(math, "output");
    h.answer(math, "output", "11");
    EXPECT_EQ(h.text(math, "Label2"), QString("第1题对了，你真棒！"));
    // Three sounds: the open, then one play and prev for the single right answer.
    EXPECT_EQ(h.sounds.size(), 3);
}

TEST_F(MathWindow, TenRightAnswersMakeAHundredThenCountingStartsAgain) {
    openWith({rndFor(1, 10, 1)});  // every question is 1 + 1
    // Question 4 takes a wrong answer first, and the count still reaches 10 on the tenth question.
    // The eleventh right answer starts again at 1.
    for (int i = 1; i <= 11; ++i) {
        if (i > 1)
            h.click(math, "next");
        if (i == 4)
            h.answer(math, "output", "3");  // wrong answers do not count
        h.answer(math, "output", "2");
        const QString want = i == 10 ? QString("你得了100分!") : QString("第%1题对了，你真棒！").arg(i == 11 ? 1 : i);
        EXPECT_EQ(h.text(math, "Label2"), want) << i;
    }
}

TEST_F(MathWindow, NextQuestionKeepsTheCountAndDropsTheSign) {
    openWith(numbers(7, 3));
    h.answer(math, "output", "10");
    h.click(math, "Option6");  // 除法
    h.random.script(numbers(4, 5));
    h.click(math, "next");
    // Division with 4 and 5 shows 20 over 5, and Image1 fills the gap.
    EXPECT_EQ(h.text(math, "label1"), QString(" 20     5 = "));
    EXPECT_TRUE(math->isShown("Image1"));
    EXPECT_EQ(h.text(math, "Label2"), QString());
    EXPECT_EQ(h.text(math, "output"), QString());
    h.answer(math, "output", "4");
    // The count carries on from the earlier question: this is the second right answer.
    EXPECT_EQ(h.text(math, "Label2"), QString("第2题对了，你真棒！"));
    h.click(math, "Option1");  // 加法, by focus
    h.random.script(numbers(2, 2));
    h.click(math, "next");
    EXPECT_FALSE(math->isShown("Image1"));
    EXPECT_EQ(h.text(math, "label1"), QString(" 2  +  2 = "));
}

TEST_F(MathWindow, ChangingTheOperationLeavesTheOpenQuestion) {
    openWith(numbers(7, 3));
    h.click(math, "Option5");  // 乘法
    h.click(math, "Option4");  // 20-100
    // 7 + 3 is still the question posed, so 10 is still right. The new choices apply only from the
    // next question.
    h.answer(math, "output", "10");
    EXPECT_EQ(h.text(math, "Label2"), QString("第1题对了，你真棒！"));
    h.random.script(numbers(50, 2, true));
    h.click(math, "next");
    EXPECT_EQ(h.text(math, "label1"), QString(" 50  X  2 = "));
}

TEST_F(MathWindow, LeavingAndComingBackStartsAfresh) {
    openWith(numbers(7, 3));
    h.answer(math, "output", "10");
    h.click(math, "Option2");
    h.click(math, "Option4");
    h.click(math, "exit");
    EXPECT_EQ(h.sounds.last(), QString("close"));
    EXPECT_EQ(h.forms.visible(), QStringList{"formula"});
    h.random.script(numbers(3, 8));
    h.click(h.form("formula"), "Command1");
    // Coming back from formula poses an addition in the small range again, though Option2 and
    // Option4 were picked before leaving.
    EXPECT_EQ(h.text(math, "label1"), QString(" 3  +  8 = "));
    h.answer(math, "output", "11");
    // The count also starts again at 1.
    EXPECT_EQ(h.text(math, "Label2"), QString("第1题对了，你真棒！"));
}

TEST_F(MathWindow, HelpShowsItsText) {
    openWith(numbers(7, 3));
    h.click(math, "Command1");
    EXPECT_EQ(h.messages, QStringList{"操作方法: 可先随意选取加减乘除法和计算范围，再计算结果"});
    // Help leaves the question as it was.
    EXPECT_EQ(h.text(math, "label1"), QString(" 7  +  3 = "));
}
