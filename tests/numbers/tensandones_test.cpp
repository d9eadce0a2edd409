// Tens and ones in bars of squares.
#include <QLineEdit>

#include "questions/random.h"
#include "support.h"

namespace {

std::vector<double> number(int tens, int ones) { return {rndFor(tens, 9, 1), rndFor(ones, 9, 1)}; }

// The squares of a bar, stacked from its foot, each outlined in black and
// filled with the bar's colour.
QStringList squares(int count, const char* fill) {
    QStringList out;
    for (int k = 1; k <= count; ++k)
        out << QString("box 0 %1 250 255 fore=#000000 fill=%2").arg(2535 - 255 * k).arg(fill);
    return out;
}

QStringList bar(Form* w, int n) { return drawingOf(w->pictureBox(QString("Picture%1").arg(n))); }

}  // namespace

TEST(Digit2, FullBarsForTheTensAndTheOnesInTheLastBar) {
    struct Case { int tens, ones; };
    const char* const fills[] = {"#ff0000", "#ffff00", "#00ff00", "#ff8000", "#8080ff",
                                 "#ff00ff", "#00ffff", "#ffff00", "#00ff00", "#0000ff"};
    Harness h;
    h.random.script(number(4, 3));
    Form* w = h.open("digit2");
    for (const Case c : {Case{4, 3}, Case{9, 1}, Case{1, 9}}) {
        SCOPED_TRACE(c.tens * 10 + c.ones);
        h.random.script(number(c.tens, c.ones));
        h.click(w, "Command1");
        EXPECT_EQ(h.text(w, "Label1"), QString("%1可以分成    个十和     个一").arg(c.tens * 10 + c.ones));
        for (int n = 1; n <= 9; ++n)
            EXPECT_EQ(bar(w, n), squares(n <= c.tens ? 10 : 0, fills[n - 1])) << "bar " << n;
        EXPECT_EQ(bar(w, 10), squares(c.ones, fills[9]));
    }
}

TEST(Digit2, TheTensBoxIsAStepAndTheOnesBoxCountsOnItsOwn) {
    Harness h;
    h.random.script(number(4, 3));
    Form* w = h.open("digit2");
    EXPECT_EQ(h.text(w, "Label1"), QString("43可以分成    个十和     个一"));
    h.answer(w, "output1", "04");
    EXPECT_EQ(h.text(w, "Label2"), kWrong);
    EXPECT_EQ(w->focusWidget(), w->control("output1"));
    h.answer(w, "output1", "4");
    EXPECT_EQ(h.text(w, "Label2"), kStep);
    EXPECT_EQ(w->focusWidget(), w->control("output2"));
    EXPECT_TRUE(cues(h).isEmpty());
    h.answer(w, "output2", "3");
    EXPECT_EQ(h.text(w, "Label2"), praise(1));
    // The next question empties both boxes; a right ones digit counts
    // whether or not the tens were given.
    h.click(w, "Command1");
    EXPECT_EQ(h.text(w, "output1"), QString());
    EXPECT_EQ(h.text(w, "output2"), QString());
    EXPECT_EQ(w->focusWidget(), w->control("output1"));
    h.answer(w, "output2", "3");
    EXPECT_EQ(h.text(w, "Label2"), praise(2));
}
