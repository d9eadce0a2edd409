// Counting frogs stamped into a picture box.
#include "questions/random.h"
#include "support.h"

namespace {

// Where frog `i` (from 0) is stamped: rows of ten, a stamp apart.
QString frogAt(int i) { return QString("picture numbers.frog %1 %2").arg(i % 10 * 600).arg(i / 10 * 840); }

QStringList frogs(int count) {
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << frogAt(i);
    return out;
}

}  // namespace

TEST(Countnum, FrogsStandInRowsOfTenFromTheTopLeft) {
    Harness h;
    h.random.script({rndFor(1, 40, 1)});
    Form* w = h.open("countnum");
    QObject* pic = w->pictureBox("Pic");
    EXPECT_EQ(drawingOf(pic), QStringList{"picture numbers.frog 0 0"});
    EXPECT_FALSE(w->isShown("Image1"));  // the stamp itself stays hidden
    for (const int count : {10, 11, 40}) {
        SCOPED_TRACE(count);
        h.random.script({rndFor(count, 40, 1)});
        h.click(w, "Command1");
        EXPECT_EQ(drawingOf(pic), frogs(count));
    }
    // Forty frogs end at the last row's foot, inside the box.
    EXPECT_EQ(frogAt(39), QString("picture numbers.frog 5400 2520"));
    h.answer(w, "output", "40");
    EXPECT_EQ(h.text(w, "Label3"), praise(1));
}
