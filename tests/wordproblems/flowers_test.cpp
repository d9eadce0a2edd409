/*
 * Tests the two flower windows by reading their kept drawings through drawn and stamped. "sum"
 * draws two counts from 1 to 10 and stamps that many flowers in each box, printing the count after
 * the flowers; the answer is the sum. "lack" draws one count and prints it before its flowers.
 * After the right answer, ten minus that count, "lack" fills Picture2 with the missing violets.
 * Both close the question once it is answered, and Command1 poses the next one without restarting
 * the numbering.
 */
#include "reading.h"
#include "questions/random.h"

namespace {

const QString kWrong = QStringLiteral("错了,重新输入!");
QString praise(int n) { return QString("第%1题对了，你真棒！").arg(n); }

}  // namespace

class Sum : public ::testing::Test {
protected:
    Harness h;
    Form* w = nullptr;
    // Two scripted draws: the first fills Picture1 and the second Picture2.
    void openWith(int left, int right) {
        h.random.script({rndFor(left, 10, 1), rndFor(right, 10, 1)});
        w = h.open("sum");
    }
};

TEST_F(Sum, OneFlowerInEachBoxAndTheCountBelow) {
    openWith(1, 1);
    EXPECT_EQ(w->windowTitle(), QString("求和"));
    // One flower at 0 0, then the count printed as " 1 " at the box's fixed spot. Both boxes draw
    // the same.
    EXPECT_EQ(drawn(w, "Picture1"), (QStringList{"picture sum.flower 0 0", R"(print " 1 " 1307.5 2775)"}));
    EXPECT_EQ(drawn(w, "Picture2"), drawn(w, "Picture1"));
    // The count is printed in the box's dark green, 24 points bold.
    const DrawOp& count = w->pictureBox("Picture1")->canvas().ops().back();
    EXPECT_EQ(count.color, QColor(0, 0x80, 0));
    EXPECT_EQ(count.font.size, 24);
    EXPECT_TRUE(count.font.bold);
    h.answer(w, "output", "2");
    EXPECT_EQ(h.text(w, "Label2"), praise(1));
}

TEST_F(Sum, TenFlowersStandInRowsOfFourAndTheCountComesLast) {
    // Flower i is stamped at 900×(i%4), 945×(i/4), so the tenth (i=9) lands at 900, 1890.
    openWith(10, 5);
    EXPECT_EQ(drawn(w, "Picture1"),
              stamped("sum.flower", 10, 4, 900, 945) << R"(print " 10 " 1307.5 2775)");
    // The fifth flower starts the second row at the left.
    EXPECT_EQ(drawn(w, "Picture2"),
              (QStringList{"picture sum.flower 0 0", "picture sum.flower 900 0", "picture sum.flower 1800 0",
                           "picture sum.flower 2700 0", "picture sum.flower 0 945", R"(print " 5 " 1307.5 2775)"}));
    // A leading zero, blanks, full-width digits, an empty box and one addend alone are all wrong.
    for (const char* wrong : {"015", " 15", "15 ", "１５", "", "10"}) {
        enterText(h, w, "output", QString::fromUtf8(wrong));
        EXPECT_EQ(h.text(w, "Label2"), kWrong) << wrong;
    }
    h.answer(w, "output", "15");
    EXPECT_EQ(h.text(w, "Label2"), praise(1));
}

TEST_F(Sum, AnsweredQuestionWaitsForTheNextWhichKeepsTheCount) {
    openWith(2, 3);
    h.answer(w, "output", "5");
    EXPECT_EQ(h.text(w, "Label2"), praise(1));
    // Once a question is answered, a wrong and then the right answer change neither the praise nor
    // the sounds.
    h.answer(w, "output", "6");
    h.answer(w, "output", "5");
    EXPECT_EQ(h.text(w, "Label2"), praise(1));
    EXPECT_EQ(h.sounds.mid(1), (QStringList{"play", "prev"}));
    h.random.script({rndFor(4, 10, 1), rndFor(1, 10, 1)});
    // Command1 clears the feedback and the box and redraws. Four flowers plus the count make 5
    // entries.
    h.click(w, "Command1");
    EXPECT_EQ(h.text(w, "Label2"), QString());
    EXPECT_EQ(h.text(w, "output"), QString());
    EXPECT_EQ(drawn(w, "Picture1").size(), 5);
    EXPECT_EQ(drawn(w, "Picture2"), (QStringList{"picture sum.flower 0 0", R"(print " 1 " 1307.5 2775)"}));
    // A question dropped unanswered is not counted.
    h.click(w, "Command1");
    h.answer(w, "output", "5");
    EXPECT_EQ(h.text(w, "Label2"), praise(2));
}

class Lack : public ::testing::Test {
protected:
    Harness h;
    Form* w = nullptr;
    void openWith(int here) {
        // A single draw: the flowers already there, out of ten.
        h.random.script({rndFor(here, 10, 1)});
        w = h.open("lack");
    }
};

TEST_F(Lack, TheCountComesFirstAndTheRightBoxWaitsForTheAnswer) {
    openWith(7);
    EXPECT_EQ(w->windowTitle(), QString("应用题求差"));
    // The count comes first, then 7 flowers four to a row, 750 across and 900 down. Picture2 stays
    // empty while every wrong answer is given.
    EXPECT_EQ(drawn(w, "Picture1"), QStringList{R"(print " 7 " 1067.5 2775)"} + stamped("lack.flower", 7, 4, 750, 900));
    EXPECT_TRUE(drawn(w, "Picture2").isEmpty());
    for (const char* wrong : {"03", " 3", "3 ", "３", "", "7"}) {
        enterText(h, w, "output", QString::fromUtf8(wrong));
        EXPECT_EQ(h.text(w, "Label2"), kWrong) << wrong;
        EXPECT_TRUE(drawn(w, "Picture2").isEmpty()) << wrong;
    }
    h.answer(w, "output", "3");
    EXPECT_EQ(h.text(w, "Label2"), praise(1));
    // 10 − 7 = 3 violets, with rows 765 apart, after the count printed in Picture2.
    const QStringList missing = QStringList{R"(print " 3 " 1067.5 2775)"} + stamped("lack.violet", 3, 4, 750, 765);
    EXPECT_EQ(drawn(w, "Picture2"), missing);
    // The question is answered: a second Enter neither praises nor draws again.
    h.enter(w, "output");
    EXPECT_EQ(h.text(w, "Label2"), praise(1));
    EXPECT_EQ(drawn(w, "Picture2"), missing);
    EXPECT_EQ(h.sounds.mid(1), (QStringList{"play", "prev"}));
    h.random.script({rndFor(2, 10, 1)});
    // The next question empties Picture2 and prints the new count first in Picture1.
    h.click(w, "Command1");
    EXPECT_TRUE(drawn(w, "Picture2").isEmpty());
    EXPECT_EQ(drawn(w, "Picture1").first(), QString(R"(print " 2 " 1067.5 2775)"));
}

TEST_F(Lack, TenFlowersLeaveNoneMissingAndOneLeavesNine) {
    openWith(10);
    // Ten here leaves none missing, so Picture2 gets only the count " 0 ".
    h.answer(w, "output", "0");
    EXPECT_EQ(drawn(w, "Picture2"), QStringList{R"(print " 0 " 1067.5 2775)"});
    h.random.script({rndFor(1, 10, 1)});
    h.click(w, "Command1");
    h.answer(w, "output", "9");
    EXPECT_EQ(h.text(w, "Label2"), praise(2));
    // Rows of 4, 4 and 1 violets.
    const QStringList right = drawn(w, "Picture2");
    // Nine violets make rows of 4, 4 and 1, and the ninth (i=8) lands at 0, 765×2 = 1530.
    EXPECT_EQ(right, QStringList{R"(print " 9 " 1067.5 2775)"} + stamped("lack.violet", 9, 4, 750, 765));
    EXPECT_EQ(right.last(), QString("picture lack.violet 0 1530"));
}
