/*
 * Tests the remain window. A draw from 1 to 10 fills Picture1 with hearts, three to a row. Each
 * press dragged into Picture2 moves one heart. Label5 then shows the start count minus the number
 * moved, Label6 keeps the start count, and the answer is the number left. Before any move the
 * count is printed before the hearts, and after a move it is printed after them. An answered
 * question stays answered until Command1 poses the next.
 */
#include "reading.h"
#include "questions/random.h"

namespace {

const QString kWrong = QStringLiteral("错了,重新输入!");
QString praise(int n) { return QString("第%1题对了，你真棒！").arg(n); }

// hearts stamps three to a row, 855 apart each way. count prints n at the box's fixed spot.
QStringList hearts(int count) { return stamped("remain.heart", count, 3, 855, 855); }
QString count(int n) { return printed(n, "967.5", "2535"); }

}  // namespace

class Remain : public ::testing::Test {
protected:
    Harness h;
    Form* w = nullptr;
    void openWith(int hearts) {
        h.random.script({rndFor(hearts, 10, 1)});
        w = h.open("remain");
    }
    // Presses on Picture1 and drags into Picture2, moving one heart.
    void moveOne() { h.drag(w, "Picture1", {"Picture2"}); }
};

TEST_F(Remain, SevenHeartsThreeMovedLeaveFour) {
    openWith(7);
    EXPECT_EQ(w->windowTitle(), QString("左边还剩几个红桃?"));
    EXPECT_EQ(h.text(w, "Label6"), QString("7"));
    // Posed: the count first, the hearts over it; the right box is empty.
    EXPECT_EQ(drawn(w, "Picture1"), QStringList{count(7)} + hearts(7));
    EXPECT_TRUE(drawn(w, "Picture2").isEmpty());
    EXPECT_EQ(h.text(w, "Label5"), QString());
    for (int i = 0; i < 3; ++i)
        moveOne();
    // After a move: the hearts first, the count after them.
    EXPECT_EQ(drawn(w, "Picture1"), hearts(4) << count(4));
    EXPECT_EQ(drawn(w, "Picture2"), hearts(3) << count(3));
    EXPECT_EQ(h.text(w, "Label5"), QString("7-3="));
    EXPECT_EQ(h.text(w, "Label6"), QString("7"));
    // A leading zero, blanks, full-width digits, the start count, the number moved, the whole
    // equation and an empty box are all wrong.
    for (const char* wrong : {"04", " 4", "4 ", "４", "7", "3", "7-3=4", ""}) {
        enterText(h, w, "output", QString::fromUtf8(wrong));
        EXPECT_EQ(h.text(w, "Label2"), kWrong) << wrong;
    }
    h.answer(w, "output", "4");
    EXPECT_EQ(h.text(w, "Label2"), praise(1));
    EXPECT_EQ(h.sounds.mid(1), (QStringList{"play", "prev"}));
}

TEST_F(Remain, OnePressMovesOneHeartTheMomentItEntersTheRightBox) {
    openWith(5);
    // In, out and in again with the button held: still one heart.
    h.drag(w, "Picture1", {"Picture2", "Label4", "Picture2"});
    EXPECT_EQ(h.text(w, "Label5"), QString("5-1="));
    EXPECT_FALSE(w->isDragging());
    // Released anywhere else: nothing moves.
    h.drag(w, "Picture1", {"Label4", "output"});
    EXPECT_EQ(h.text(w, "Label5"), QString("5-1="));
    EXPECT_EQ(drawn(w, "Picture1"), hearts(4) << count(4));
}

TEST_F(Remain, AnEmptyBoxGivesNoMoreHearts) {
    openWith(1);
    moveOne();
    // With no heart left, only the count 0 is drawn.
    EXPECT_EQ(drawn(w, "Picture1"), QStringList{count(0)});
    EXPECT_EQ(drawn(w, "Picture2"), hearts(1) << count(1));
    EXPECT_EQ(h.text(w, "Label5"), QString("1-1="));
    // A press on the empty box takes nothing: no negative count, no
    // subtrahend larger than the minuend.
    moveOne();
    moveOne();
    EXPECT_FALSE(w->isDragging());
    EXPECT_EQ(drawn(w, "Picture1"), QStringList{count(0)});
    EXPECT_EQ(drawn(w, "Picture2"), hearts(1) << count(1));
    EXPECT_EQ(h.text(w, "Label5"), QString("1-1="));
    h.answer(w, "output", "-1");
    EXPECT_EQ(h.text(w, "Label2"), kWrong);
    h.answer(w, "output", "0");
    EXPECT_EQ(h.text(w, "Label2"), praise(1));
    // The next question fills the box again, and it gives hearts again.
    h.random.script({rndFor(2, 10, 1)});
    // Command1 refills the box, so a move works again.
    h.click(w, "Command1");
    moveOne();
    EXPECT_EQ(h.text(w, "Label5"), QString("2-1="));
}

TEST_F(Remain, TenHeartsInRowsOfThree) {
    openWith(10);
    const QStringList left = drawn(w, "Picture1");
    EXPECT_EQ(left, QStringList{count(10)} + hearts(10));
    // The tenth heart (i=9) lands at 0, 855×3 = 2565. Entry 3, after the count, is the third heart
    // (i=2) at 855×2 = 1710.
    EXPECT_EQ(left.last(), QString("picture remain.heart 0 2565"));
    EXPECT_EQ(left.at(3), QString("picture remain.heart 1710 0"));
}

TEST_F(Remain, MovesGoOnAfterTheAnswerButTheQuestionStaysAnswered) {
    openWith(6);
    // With no move yet, the start count 6 is right.
    h.answer(w, "output", "6");
    EXPECT_EQ(h.text(w, "Label2"), praise(1));
    moveOne();
    EXPECT_EQ(h.text(w, "Label5"), QString("6-1="));
    // After a move, 5 changes nothing, because the question is already answered.
    h.answer(w, "output", "5");
    EXPECT_EQ(h.text(w, "Label2"), praise(1));
    EXPECT_EQ(h.sounds.mid(1), (QStringList{"play", "prev"}));
    h.random.script({rndFor(3, 10, 1)});
    // The next question empties Label5 and Picture2, shows the new count in Label6 and continues
    // the numbering at 2.
    h.click(w, "Command1");
    EXPECT_EQ(h.text(w, "Label5"), QString());
    EXPECT_EQ(h.text(w, "Label6"), QString("3"));
    EXPECT_TRUE(drawn(w, "Picture2").isEmpty());
    h.answer(w, "output", "3");
    EXPECT_EQ(h.text(w, "Label2"), praise(2));
}
