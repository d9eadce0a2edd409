/*
 * Unit-tests the comparison rules without a window. drawTwoNumbers and drawThreeNumbers take
 * numbers from 10 to 30 through a scripted random source; isLargest and allEqual pick the panel
 * with the largest number or find equal numbers; dotCentre places dots; isWantedGroup and
 * isALittleMore judge the groups.
 */
#include <gtest/gtest.h>

#include "comparing/comparison.h"
#include "questions/random.h"

namespace {

// Each value lands on its number among 21 values from 10, that is 10 to 30.
std::vector<double> numbers(const std::vector<int>& wanted) {
    std::vector<double> values;
    for (int n : wanted)
        values.push_back(rndFor(n, 21, 10));
    return values;
}

}  // namespace

TEST(ComparisonDraw, TwoNumbersMayBeEqual) {
    ScriptedRandom r(numbers({10, 30, 17, 17}));
    EXPECT_EQ(drawTwoNumbers(r), (std::vector<int>{10, 30}));
    EXPECT_EQ(drawTwoNumbers(r), (std::vector<int>{17, 17}));
    // Raw draws at the two ends of the source give the ends of the range, 10 and 30.
    r.script({0.0, 0.99999});
    EXPECT_EQ(drawTwoNumbers(r), (std::vector<int>{10, 30}));
}

// A later number is drawn again while its digits occur in the digits drawn
// so far, which also refuses a number formed across the seam of the first two.
TEST(ComparisonDraw, ThreeNumbersAreRedrawnWhileTheirDigitsWereWritten) {
    struct Case {
        std::vector<int> script;
        std::vector<int> drawn;
        std::size_t used;
    };
    // `used` counts every value taken, refused ones included. In the second case the second number
    // refuses 21 before 15, and the third refuses 21, 11 and 15 before 16: seven in all.
    const Case cases[] = {
        {{21, 15, 16}, {21, 15, 16}, 3},
        {{21, 21, 15, 21, 11, 15, 16}, {21, 15, 16}, 7},  // 2115 refuses 21, 11 and 15
        {{12, 12, 25, 12, 22, 25, 30}, {12, 25, 30}, 7},  // 1225 refuses 12, 22 and 25
        {{28, 19, 28, 19, 18, 29}, {28, 19, 18}, 5},      // 2819 refuses only 28 and 19
        {{10, 10, 11, 10, 11, 12}, {10, 11, 12}, 6},      // 1011 refuses 10, 01 and 11
        {{30, 20, 30, 20, 23}, {30, 20, 23}, 5},          // 3020 refuses 30 and 20
    };
    for (const Case& c : cases) {
        ScriptedRandom r(numbers(c.script));
        EXPECT_EQ(drawThreeNumbers(r), c.drawn) << c.drawn[0] << " " << c.drawn[1];
        EXPECT_EQ(r.used(), c.used) << c.drawn[0] << " " << c.drawn[1];
    }
}

TEST(ComparisonDraw, ASourceStuckOnRefusedNumbersCannotHoldTheWindow) {
    ScriptedRandom r(numbers({10}));
    EXPECT_EQ(drawThreeNumbers(r), (std::vector<int>{10, 11, 12}));
    // A source that only ever gives 10 is asked 2001 times in all; then the draw stops asking and
    // settles on 10, 11 and 12.
    EXPECT_EQ(r.used(), 2001u);
}

TEST(ComparisonRules, ThePanelWithTheLargestNumberOrEqualNumbers) {
    struct Case {
        std::vector<int> numbers;
        std::vector<bool> largest;
        bool equal;
    };
    // A panel is largest only when no other panel reaches its number. Two equal numbers give no
    // largest panel, and with a third smaller number allEqual is false too.
    const Case cases[] = {
        {{30, 10}, {true, false}, false},
        {{10, 30}, {false, true}, false},
        {{19, 20}, {false, true}, false},
        {{17, 17}, {false, false}, true},
        {{30, 12, 25}, {true, false, false}, false},
        {{12, 25, 30}, {false, false, true}, false},
        {{12, 30, 29}, {false, true, false}, false},
        {{20, 20, 12}, {false, false, false}, false},
    };
    for (const Case& c : cases) {
        for (std::size_t k = 0; k < c.numbers.size(); ++k)
            EXPECT_EQ(isLargest(c.numbers, k), c.largest[k]) << c.numbers[0] << " " << c.numbers[1] << " panel " << k;
        EXPECT_EQ(allEqual(c.numbers), c.equal) << c.numbers[0] << " " << c.numbers[1];
    }
}

TEST(ComparisonRules, DotsStandInRowsOfFive) {
    // Dots stand five to a row, each centred in its cell of `size`: dot 29 at size 400 is column 4
    // and row 5, centre 1900, 2300.
    EXPECT_EQ(dotCentre(0, 600), QPointF(300, 300));
    EXPECT_EQ(dotCentre(4, 600), QPointF(2700, 300));
    EXPECT_EQ(dotCentre(5, 600), QPointF(300, 900));
    EXPECT_EQ(dotCentre(29, 600), QPointF(2700, 3300));
    EXPECT_EQ(dotCentre(29, 400), QPointF(1900, 2300));
}

TEST(ComparisonRules, GroupsAndALittleMore) {
    EXPECT_TRUE(isWantedGroup(Wanted::More, 8, 1));
    EXPECT_FALSE(isWantedGroup(Wanted::More, 1, 8));
    // Equal groups are neither more nor fewer.
    EXPECT_FALSE(isWantedGroup(Wanted::More, 5, 5));
    EXPECT_TRUE(isWantedGroup(Wanted::Fewer, 1, 5));
    EXPECT_FALSE(isWantedGroup(Wanted::Fewer, 5, 1));
    EXPECT_FALSE(isWantedGroup(Wanted::Fewer, 4, 4));

    struct Case { int radishes, peppers; bool little; };
    // Peppers are a little more up to 15 beyond the radishes: 1 and 16 is a little more, 1 and 17
    // is not. Equal counts count as a little more.
    for (const Case& c : {Case{12, 27, true}, Case{11, 27, false}, Case{12, 12, true}, Case{1, 42, false},
                          Case{1, 16, true}, Case{1, 17, false}})
        EXPECT_EQ(isALittleMore(c.radishes, c.peppers), c.little) << c.radishes << " " << c.peppers;
}
