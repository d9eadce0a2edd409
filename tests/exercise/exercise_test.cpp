/*
 * Tests the Exercise base class through StepWindow, a two-box window on a fixed layout. Its step
 * box must be answered right before its answer box counts. The Conventions vary the answer-open
 * flag and the sound on the tenth answer. Tests then check the feedback in Label2, the recorded
 * sounds, the focus and rightCount. newQuestion runs when the window is activated and nextQuestion
 * runs on Command1, and each is counted so the tests can tell the two apart.
 */
#include <QApplication>
#include <QLineEdit>

#include "exercise/exercise.h"
#include "exercise/matching.h"
#include "harness.h"

namespace {

constexpr FormRow kForm{"steps", "步骤", 4000, 3000};
constexpr ControlRow kLayout[] = {
    {.name = "input1", .kind = Kind::TextBox, .left = 0, .top = 0, .width = 900, .height = 400},
    {.name = "input2", .kind = Kind::TextBox, .left = 1000, .top = 0, .width = 900, .height = 400},
    {.name = "Label2", .kind = Kind::Label, .left = 0, .top = 600, .width = 4000, .height = 400},
    {.name = "Command1", .kind = Kind::Button, .caption = "下一题", .left = 0, .top = 1200, .width = 900, .height = 400},
    {.name = "Command2", .kind = Kind::Button, .caption = "退出", .left = 1000, .top = 1200, .width = 900, .height = 400},
    {.name = "mciwave", .kind = Kind::Sound},
};

// A window asking for two numbers in a row: 3 in the step box, then 4. Its
// next question, unlike the first of a showing, keeps the feedback.
class StepWindow : public Exercise {
public:
    // The step box input1 expects 3 and on success moves on to input2; the answer box input2
    // expects 4; both compare exact text.
    explicit StepWindow(Conventions c, Caret caret = Caret::FirstBox) : Exercise(kForm, kLayout, c), m_caret(caret) {
        stepBox("input1", "input2", matching::exactText, [] { return 3.0; });
        answerBox("input2", matching::exactText, [] { return 4.0; });
    }
    int firstQuestions = 0, nextQuestions = 0;

private:
    // Starts the first question of a showing: startQuestion reopens the question, empties the
    // boxes and puts the caret where m_caret says, as the last test checks.
    void newQuestion() override {
        ++firstQuestions;
        startQuestion(m_caret);
    }
    // Only reopens the question, so the feedback of the last answer stays on show.
    void nextQuestion() override {
        ++nextQuestions;
        openQuestion();
    }
    const Caret m_caret;
};

Conventions conventionsWith(bool answerOpenFlag, bool soundOnTenth) {
    // A temporary on purpose: the window keeps its own copy.
    return Conventions{.answerOpenFlag = answerOpenFlag, .soundOnTenth = soundOnTenth};
}

}  // namespace

// A wrong step gives the wrong-answer text; a right step says to go on, moves focus to input2 and
// neither sounds nor counts.
TEST(Exercise, StepBoxThenLastBoxCountsOnce) {
    Harness h;
    StepWindow w(conventionsWith(true, true));
    w.setManager(&h.forms);
    w.show();
    w.activate();
    h.sounds.clear();
    h.answer(&w, "input1", "5");
    EXPECT_EQ(h.text(&w, "Label2"), QString("错了,重新输入!"));
    h.answer(&w, "input1", "3");
    EXPECT_EQ(h.text(&w, "Label2"), QString("对了，继续做！"));
    EXPECT_EQ(w.focusWidget(), w.control("input2"));
    EXPECT_TRUE(h.sounds.isEmpty());  // a step neither sounds nor counts
    // rightCount reads the number the next right answer will take: 1 before any, and 2 after the
    // first.
    EXPECT_EQ(w.rightCount(), 1);
    h.answer(&w, "input2", "4");
    EXPECT_EQ(h.text(&w, "Label2"), QString("第1题对了，你真棒！"));
    EXPECT_EQ(h.sounds, (QStringList{"play", "prev"}));
    // The question is answered: neither box reacts any more.
    h.answer(&w, "input1", "3");
    h.answer(&w, "input2", "4");
    EXPECT_EQ(h.text(&w, "Label2"), QString("第1题对了，你真棒！"));
    // With the flag on, a closed question ignores both boxes, so the count stays at 2.
    EXPECT_EQ(w.rightCount(), 2);
}

// Command1 calls nextQuestion and not newQuestion; firstQuestions is 1 only from the activation.
TEST(Exercise, NextQuestionIsItsOwnHookAndKeepsTheCount) {
    Harness h;
    StepWindow w(conventionsWith(true, true));
    w.setManager(&h.forms);
    w.show();
    w.activate();
    h.answer(&w, "input2", "4");
    h.click(&w, "Command1");
    EXPECT_EQ(w.firstQuestions, 1);
    EXPECT_EQ(w.nextQuestions, 1);
    EXPECT_EQ(h.text(&w, "Label2"), QString("第1题对了，你真棒！"));
    EXPECT_EQ(w.rightCount(), 2);
}

// With the flag off, each of ten enters counts; with soundOnTenth off the tenth is silent, so
// there are 9 plays, and the eleventh makes 10.
TEST(Exercise, WithoutTheFlagEveryEnterCountsAndTheTenthMayBeSilent) {
    Harness h;
    StepWindow w(conventionsWith(false, false));
    w.setManager(&h.forms);
    w.show();
    w.activate();
    h.sounds.clear();
    for (int i = 1; i <= 10; ++i)
        h.answer(&w, "input2", "4");
    EXPECT_EQ(h.text(&w, "Label2"), QString("你得了100分!"));
    EXPECT_EQ(h.sounds.count("play"), 9);
    h.answer(&w, "input2", "4");
    EXPECT_EQ(h.text(&w, "Label2"), QString("第1题对了，你真棒！"));
    EXPECT_EQ(h.sounds.count("play"), 10);
}

// For both caret modes, activating again after the question closed with focus in input2 reopens
// the question, empties both boxes and clears Label2; FirstBox moves the caret to input1 and Stays
// leaves it in input2.
TEST(Exercise, StartingAQuestionOpensItEmptiesEveryBoxAndPlacesTheCaret) {
    for (const Exercise::Caret caret : {Exercise::Caret::FirstBox, Exercise::Caret::Stays}) {
        Harness h;
        StepWindow w(conventionsWith(true, true), caret);
        w.setManager(&h.forms);
        w.show();
        w.activate();
        h.answer(&w, "input1", "3");
        h.answer(&w, "input2", "4");
        ASSERT_FALSE(w.isAnswerOpen());
        ASSERT_EQ(w.focusWidget(), w.control("input2"));
        // The next showing starts the question again.
        w.activate();
        EXPECT_TRUE(w.isAnswerOpen());
        EXPECT_EQ(h.text(&w, "Label2"), QString());
        EXPECT_EQ(w.textBox("input1")->text(), QString());
        EXPECT_EQ(w.textBox("input2")->text(), QString());
        EXPECT_EQ(w.focusWidget(), w.control(caret == Exercise::Caret::FirstBox ? "input1" : "input2"));
    }
}
