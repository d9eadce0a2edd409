/*
 * Tests the count3 window. A draw from 1 to 5 picks which of five swimming ducks are shown, and
 * five other ducks are already there. Timer1 moves every swimmer to the right, shown or not, until
 * it stops at 3000. The right answer is the arrivals plus five, compared as exact text. The
 * fixture scripts that draw before opening and drives the timer by hand through ticks. The last
 * test lets the real timer run.
 */
#include <QLineEdit>
#include <QTest>

#include "harness.h"
#include "questions/random.h"
#include "platform/services.h"

namespace {

// The five swimmers, in the order the position and shown-duck helpers report them.
const QStringList kSwimmers{"duck1", "duck2", "duck3", "duck4", "duck5"};

// Keeps kSwimmers order, so each expected list must be written in that order.
QStringList shownSwimmers(Form* form) {
    QStringList shown;
    for (const QString& name : kSwimmers)
        if (form->isShown(name))
            shown << name;
    return shown;
}

// Reads the left edge of every swimmer's design rectangle, hidden ones included.
QList<int> swimmerLefts(Form* form) {
    QList<int> at;
    for (const QString& name : kSwimmers)
        at << form->designRect(name).left();
    return at;
}

}  // namespace

class Count3Window : public ::testing::Test {
protected:
    Harness h;
    Form* win = nullptr;
    void openWith(int arriving) {
        h.random.script({rndFor(arriving, 5, 1)});
        win = h.open("count3");
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i)
            win->timer("Timer1")->tick();
    }
};

TEST_F(Count3Window, TheArrivingDucksAndTheAnswer) {
    // The swimmers shown for each draw 1 to 5. For example, 2 shows duck1 and duck3, and 4 leaves
    // out duck3.
    const QList<QStringList> arriving = {{"duck1"},
                                         {"duck1", "duck3"},
                                         {"duck1", "duck2", "duck3"},
                                         {"duck1", "duck2", "duck4", "duck5"},
                                         {"duck1", "duck2", "duck3", "duck4", "duck5"}};
    openWith(1);
    EXPECT_EQ(win->windowTitle(), QString("现在有几只鸭子？"));
    EXPECT_EQ(h.text(win, "Label1"), QString("现在有几只鸭子？"));
    EXPECT_EQ(win->designRect("duck1"), QRect(0, 4440, 750, 375));
    EXPECT_EQ(win->designRect("Image10"), QRect(8400, 5280, 750, 375));
    // These five images are the ducks already on the water, and they stay shown.
    for (const char* there : {"Image1", "Image2", "Image6", "Image8", "Image10"})
        EXPECT_TRUE(win->isShown(there)) << there;
    // Each Command1 draws anew. Wrong answers do not break the count, so the n-th right answer is
    // praised as n.
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        h.random.script({rndFor(n, 5, 1)});
        h.click(win, "Command1");
        EXPECT_EQ(shownSwimmers(win), arriving[n - 1]);
        // One short of arrivals plus five is wrong. Arrivals plus five is right, for example 3
        // arriving gives 8.
        h.answer(win, "output", QString::number(n + 4));
        EXPECT_EQ(h.text(win, "Label2"), QString("错了,重新输入!"));
        h.answer(win, "output", QString::number(n + 5));
        EXPECT_EQ(h.text(win, "Label2"), QString("第%1题对了，你真棒！").arg(n));
    }
}

TEST_F(Count3Window, TheSwimAndANextQuestionMidSwim) {
    openWith(4);
    // 40 ticks bring every swimmer to 1200, which is 30 per tick.
    ticks(40);
    // Every swimming duck moves, also the one not shown.
    EXPECT_EQ(swimmerLefts(win), (QList<int>{1200, 1200, 1200, 1200, 1200}));
    EXPECT_EQ(win->designRect("duck4").top(), 5760);
    // A right answer before the swim has ended counts.
    h.answer(win, "output", "09");
    EXPECT_EQ(h.text(win, "Label2"), QString("错了,重新输入!"));
    h.answer(win, "output", "9");
    EXPECT_EQ(h.text(win, "Label2"), QString("第1题对了，你真棒！"));
    h.random.script({rndFor(2, 5, 1)});
    // The next question puts all five swimmers back at 0 mid-swim and shows the new arrivals.
    h.click(win, "Command1");
    EXPECT_EQ(swimmerLefts(win), (QList<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(shownSwimmers(win), (QStringList{"duck1", "duck3"}));
    // 100 ticks of 30 reach 3000, and 20 more leave them there, so the swim stops at 3000.
    ticks(100);
    EXPECT_EQ(swimmerLefts(win), (QList<int>{3000, 3000, 3000, 3000, 3000}));
    ticks(20);
    EXPECT_EQ(swimmerLefts(win), (QList<int>{3000, 3000, 3000, 3000, 3000}));
    // A duck that is already there does not move.
    EXPECT_EQ(win->designRect("Image2").left(), 6120);
}

// After each right answer, repeating it changes neither the text nor the sounds until Command1.
// The tenth right answer shows the score and plays nothing, and the eleventh starts a new set at
// 1.
TEST_F(Count3Window, TheTenthRightAnswerIsSilent) {
    openWith(3);
    for (int i = 1; i <= 11; ++i) {
        const qsizetype before = h.sounds.size();
        h.answer(win, "output", "8");
        const QString want = i == 10 ? QString("你得了100分!") : QString("第%1题对了，你真棒！").arg(i == 11 ? 1 : i);
        EXPECT_EQ(h.text(win, "Label2"), want) << i;
        // mid(before) is only the sounds added by this answer.
        EXPECT_EQ(h.sounds.mid(before), i == 10 ? QStringList{} : (QStringList{"play", "prev"})) << i;
        // After a right answer the question is closed until the next one.
        h.answer(win, "output", "8");
        EXPECT_EQ(h.text(win, "Label2"), want) << i;
        h.click(win, "Command1");
    }
}

// The window is only hidden; a new visit starts with an empty feedback line
// and answer box, a new swim and a new set of ten.
TEST_F(Count3Window, ANewVisitStartsWithEmptyFeedbackAndBox) {
    openWith(2);
    h.answer(win, "output", "7");
    ticks(30);
    // Command2 plays "close" and shows sum1 again. count3 stays loaded with its half-done swim.
    h.click(win, "Command2");
    EXPECT_EQ(h.sounds.last(), QString("close"));
    EXPECT_EQ(h.forms.visible(), QStringList{"sum1"});
    EXPECT_TRUE(h.forms.isLoaded("count3"));
    h.random.script({rndFor(5, 5, 1)});
    // The same form comes back with empty feedback and an empty box, swimmers at 0, and all five
    // shown for a draw of 5.
    EXPECT_EQ(h.open("count3"), win);
    EXPECT_EQ(h.text(win, "Label2"), QString());
    EXPECT_EQ(h.text(win, "output"), QString());
    EXPECT_EQ(swimmerLefts(win), (QList<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(shownSwimmers(win), kSwimmers);
    // Enter on the empty box is wrong. 10 (five plus five) is right and praised as the first of a
    // new set.
    h.enter(win, "output");
    EXPECT_EQ(h.text(win, "Label2"), QString("错了,重新输入!"));
    h.answer(win, "output", "10");
    EXPECT_EQ(h.text(win, "Label2"), QString("第1题对了，你真棒！"));
}

// With the real timer the ducks swim in by themselves, one step a frame, and
// a swim left behind goes on while the window is hidden.
TEST(Count3WindowTimer, SwimsOnItsOwnAlsoWhileHidden) {
    Harness h;
    // timersRun lets Timer1 fire by itself every 16 ms. qWaitFor waits up to the given
    // milliseconds for the ducks to move and then to reach 3000 while the window is hidden.
    services().timersRun = true;
    h.random.script({rndFor(3, 5, 1)});
    Form* win = h.open("count3");
    EXPECT_EQ(win->timer("Timer1")->interval(), 16);
    ASSERT_TRUE(QTest::qWaitFor([&] { return win->designRect("duck1").left() > 0; }, 5000));
    h.click(win, "Command2");
    ASSERT_TRUE(QTest::qWaitFor([&] { return win->designRect("duck1").left() == 3000; }, 20000));
    EXPECT_FALSE(win->isVisible());
    EXPECT_EQ(swimmerLefts(win), (QList<int>{3000, 3000, 3000, 3000, 3000}));
}
