// The two-rod abacus.
#include "questions/random.h"
#include "support.h"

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
