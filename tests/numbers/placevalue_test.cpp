// Tens and ones in bars of squares, and the two-rod abacus.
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

namespace {

std::vector<double> beads(int tens, int ones) { return {rndFor(tens, 10, 0), rndFor(ones, 10, 0)}; }

// A rod: the line down its box, then its beads stacked up from the foot.
QStringList rod(int count, const char* fill) {
    QStringList out{"line 400 0 400 2655 fore=#000000"};
    for (int k = 1; k <= count; ++k)
        out << QString("circle 400 %1 250 0.5 fore=#000000 fill=%2").arg(2655 - 200 * k).arg(fill);
    return out;
}

}  // namespace

TEST(Abacus, BeadsStackUpFromTheFootOfEachRod) {
    struct Case { int tens, ones; const char* answer; };
    const Case cases[] = {{0, 0, "0"}, {9, 9, "99"}, {0, 5, "5"}, {4, 0, "40"}};
    Harness h;
    h.random.script(beads(0, 0));
    Form* w = h.open("abacus");
    // The base line under the rods, on the form itself.
    EXPECT_EQ(drawingOf(w), QStringList{"line 840 3720 4200 3720 fore=#000000"});
    int right = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        h.random.script(beads(c.tens, c.ones));
        h.click(w, "Command1");
        EXPECT_EQ(drawingOf(w->pictureBox("Picture1")), rod(c.tens, "#ff0000"));
        EXPECT_EQ(drawingOf(w->pictureBox("Picture2")), rod(c.ones, "#000000"));
        h.answer(w, "output", QString("0") + c.answer);
        EXPECT_EQ(h.text(w, "Label4"), kWrong);
        h.answer(w, "output", c.answer);
        EXPECT_EQ(h.text(w, "Label4"), praise(++right));
    }
    // Nine beads: the top one's centre lies 855 below the top of the box.
    EXPECT_EQ(rod(9, "#ff0000").last(), QString("circle 400 855 250 0.5 fore=#000000 fill=#ff0000"));
    EXPECT_EQ(drawingOf(w).size(), 1);
}
