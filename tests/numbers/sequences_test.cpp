// Neighbour numbers, the run counting by one, and the house numbers.
#include "numbers/sequences.h"
#include "questions/random.h"
#include "support.h"

TEST(NumberRuns, AreDrawnStartFirstThenStepOrDirection) {
    ScriptedRandom r({rndFor(2, 95, 1), rndFor(2, 2, 1), rndFor(95, 95, 1), rndFor(1, 2, 1)});
    NumberRun run = drawCountingRun(r);
    EXPECT_EQ((std::vector<int>{run.at(0), run.at(1), run.at(2), run.at(3), run.at(4)}),
              (std::vector<int>{2, 1, 0, -1, -2}));
    run = drawCountingRun(r);
    EXPECT_EQ(run.at(4), 99);

    r.script({0.0, 0.0, 0.99999, 0.99999});
    run = drawHouseNumbers(r);
    EXPECT_EQ(run.first, 10);
    EXPECT_EQ(run.step, 1);
    run = drawHouseNumbers(r);
    EXPECT_EQ(run.first, 70);
    EXPECT_EQ(run.step, 4);
    EXPECT_EQ(run.at(5), 90);
}

TEST(Neighbour, TheNumberBeforeIsAStepAndTheNumberAfterBringsTheStar) {
    Harness h;
    h.random.script({rndFor(37, 98, 1)});
    Form* w = h.open("neighbour");
    EXPECT_EQ(h.text(w, "Label1"), QString("37"));
    EXPECT_FALSE(w->isShown("Image1"));
    h.answer(w, "input1", "36");
    EXPECT_EQ(h.text(w, "Label4"), kStep);
    EXPECT_EQ(w->focusWidget(), w->control("input2"));
    EXPECT_FALSE(w->isShown("Image1"));
    h.answer(w, "input2", "38");
    EXPECT_EQ(h.text(w, "Label4"), praise(1));
    EXPECT_TRUE(w->isShown("Image1"));
    // Answered: neither box takes Enter until the next question.
    h.answer(w, "input1", "0");
    h.answer(w, "input2", "0");
    EXPECT_EQ(h.text(w, "Label4"), praise(1));

    // The edges: 1 has 0 before it, 98 has 99 after it. A right number after
    // counts with the left box left empty; the next question hides the star.
    h.random.script({rndFor(1, 98, 1)});
    h.click(w, "Command1");
    EXPECT_FALSE(w->isShown("Image1"));
    EXPECT_EQ(h.text(w, "Label1"), QString("1"));
    h.answer(w, "input1", "0");
    EXPECT_EQ(h.text(w, "Label4"), kStep);
    h.random.script({rndFor(98, 98, 1)});
    h.click(w, "Command1");
    h.answer(w, "input2", "99");
    EXPECT_EQ(h.text(w, "Label4"), praise(2));
}

TEST(Neighbour, TheTenthRightAnswerComesWithoutTheStar) {
    Harness h;
    h.random.script({rndFor(50, 98, 1)});
    Form* w = h.open("neighbour");
    for (int n = 1; n <= 11; ++n) {
        h.click(w, "Command1");
        h.answer(w, "input2", "51");
        EXPECT_EQ(w->isShown("Image1"), n != 10) << n;
    }
    EXPECT_EQ(h.text(w, "Label4"), praise(1));
}

TEST(Tianshu, GivesTheFirstAndThirdAndJudgesEachBoxOnItsOwn) {
    Harness h;
    h.random.script({rndFor(2, 95, 1), rndFor(2, 2, 1)});
    Form* w = h.open("tianshu");
    EXPECT_EQ(h.text(w, "input1"), QString("2"));
    EXPECT_EQ(h.text(w, "input3"), QString("0"));
    EXPECT_EQ(w->focusWidget(), w->control("input2"));
    h.answer(w, "input2", "1");
    EXPECT_EQ(h.text(w, "Label2"), kStep);
    EXPECT_EQ(w->focusWidget(), w->control("input4"));
    h.answer(w, "input4", "1");
    EXPECT_EQ(h.text(w, "Label2"), kWrong);
    h.answer(w, "input4", "-1");
    EXPECT_EQ(h.text(w, "Label2"), kStep);
    EXPECT_EQ(w->focusWidget(), w->control("input5"));
    EXPECT_FALSE(w->isShown("Image1"));
    h.answer(w, "input5", "-2");
    EXPECT_EQ(h.text(w, "Label2"), praise(1));
    EXPECT_TRUE(w->isShown("Image1"));

    // Counting up from 95 ends at 99; the fifth box alone completes the question.
    h.random.script({rndFor(95, 95, 1), rndFor(1, 2, 1)});
    h.click(w, "Command1");
    EXPECT_FALSE(w->isShown("Image1"));
    EXPECT_EQ(h.text(w, "input1"), QString("95"));
    EXPECT_EQ(h.text(w, "input3"), QString("97"));
    EXPECT_EQ(h.text(w, "input2"), QString());
    h.answer(w, "input5", "99");
    EXPECT_EQ(h.text(w, "Label2"), praise(2));
    EXPECT_TRUE(w->isShown("Image1"));
}

TEST(Tianshu, TheStarComesWithEveryRightAnswerButTheTenth) {
    Harness h;
    h.random.script({rndFor(20, 95, 1), rndFor(1, 2, 1)});
    Form* w = h.open("tianshu");
    for (int n = 1; n <= 11; ++n) {
        h.click(w, "Command1");
        h.answer(w, "input5", "24");
        EXPECT_EQ(w->isShown("Image1"), n != 10) << n;
    }
}

namespace {

// The houses and, under the upper three, their numbers in Str form with a
// blank after, a quarter of a house in from its left.
QStringList houses(int first, int step) {
    QStringList out;
    for (int i = 0; i < 6; ++i) {
        const int x = i % 3 * 2500 + 480, y = i / 3 * 1800 + 1000;
        out << QString("picture numbers.house %1 %2").arg(x).arg(y);
        if (i < 3)
            out << QString("print \" %1 \" %2 %3").arg(first + i * step).arg(x + 356.25).arg(y + 900);
    }
    return out;
}

}  // namespace

TEST(Rule2, PaintsSixHousesAndNumbersTheUpperRow) {
    Harness h;
    h.random.script({rndFor(70, 61, 10), rndFor(4, 4, 1)});
    Form* w = h.open("rule2");
    EXPECT_EQ(drawingOf(w), houses(70, 4));
    EXPECT_FALSE(w->isShown("Image1"));
    h.random.script({rndFor(10, 61, 10), rndFor(1, 4, 1)});
    h.click(w, "Command1");
    EXPECT_EQ(drawingOf(w), houses(10, 1));
}

// Each box is judged against its own house's number, the fourth, fifth and
// sixth of the run, whatever the other boxes hold, like the boxes of the run
// counting by one.
TEST(Rule2, EachBoxExpectsItsOwnHousesNumber) {
    Harness h;
    h.random.script({rndFor(70, 61, 10), rndFor(4, 4, 1)});
    Form* w = h.open("rule2");
    EXPECT_EQ(w->focusWidget(), w->control("input1"));
    // The fourth number typed into the fifth house's box is wrong there.
    h.answer(w, "input2", "82");
    EXPECT_EQ(h.text(w, "Label2"), kWrong);
    h.answer(w, "input1", "82");
    EXPECT_EQ(h.text(w, "Label2"), kStep);
    EXPECT_EQ(w->focusWidget(), w->control("input2"));
    // A right box stays right when Enter is pressed on it again.
    h.enter(w, "input1");
    EXPECT_EQ(h.text(w, "Label2"), kStep);
    h.answer(w, "input2", "90");
    EXPECT_EQ(h.text(w, "Label2"), kWrong);
    h.answer(w, "input2", "86");
    EXPECT_EQ(h.text(w, "Label2"), kStep);
    EXPECT_EQ(w->focusWidget(), w->control("input3"));
    EXPECT_TRUE(cues(h).isEmpty());
    h.answer(w, "input3", "86");
    EXPECT_EQ(h.text(w, "Label2"), kWrong);
    h.answer(w, "input3", "90");
    EXPECT_EQ(h.text(w, "Label2"), praise(1));
    h.enter(w, "input3");
    h.enter(w, "input3");
    EXPECT_EQ(h.text(w, "Label2"), praise(3));
    EXPECT_EQ(cues(h).size(), 6);

    // The next question empties the boxes; the last box alone completes it.
    h.random.script({rndFor(12, 61, 10), rndFor(3, 4, 1)});
    h.click(w, "Command1");
    for (const char* box : {"input1", "input2", "input3"})
        EXPECT_EQ(h.text(w, box), QString()) << box;
    h.answer(w, "input3", "27");
    EXPECT_EQ(h.text(w, "Label2"), praise(4));
}
