/*
 * Tests SetOfTen, the counter behind the praise text, and the matching rules that answers are
 * checked with. SetOfTen is tried with its default conventions and with startsAgain switched off,
 * and matching is checked case by case for exact text, numeric value and equation text.
 */
#include <gtest/gtest.h>

#include "exercise/matching.h"
#include "exercise/setoften.h"

// The first nine right answers are praised by number, the tenth gets the hundred-mark message, and
// the eleventh is numbered 1 again.
TEST(SetOfTen, PraisesNineThenAHundredThenStartsAgain) {
    SetOfTen set;
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(set.countRightAnswer(), QString("第%1题对了，你真棒！").arg(i));
    EXPECT_EQ(set.countRightAnswer(), QString("你得了100分!"));
    EXPECT_EQ(set.countRightAnswer(), QString("第1题对了，你真棒！"));
    set.restart();
    EXPECT_EQ(set.count(), 1);
}

TEST(SetOfTen, CountThatOnlyGrows) {
    // With startsAgain off the numbering runs past ten, so the eleventh praise says 11.
    SetOfTen set({.startsAgain = false});
    for (int i = 1; i <= 10; ++i)
        set.countRightAnswer();
    EXPECT_EQ(set.countRightAnswer(), QString("第11题对了，你真棒！"));
}

TEST(Matching, Rules) {
    struct Case { const char* typed; double answer; bool exact; bool numeric; };
    // exactText accepts only the plain digits, so "010", "10 " and "7.0" fail it; numeric also
    // accepts those, but not a full-width digit, an empty box, trailing letters or a different
    // value.
    const Case cases[] = {
        {"10", 10, true, true},   {"010", 10, false, true}, {"10 ", 10, false, true}, {" 7", 7, false, true},
        {"7.0", 7, false, true},  {"７", 7, false, false},  {"", 0, false, false},    {"3abc", 3, false, false},
        {"abc", 0, false, false}, {"0", 0, true, true},     {"-5", -5, true, true},   {"11", 10, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(matching::exactText(QString::fromUtf8(c.typed), c.answer), c.exact) << c.typed;
        EXPECT_EQ(matching::numeric(QString::fromUtf8(c.typed), c.answer), c.numeric) << c.typed;
    }
    // An equation counts only when it equals one of the listed forms; case, the multiplication
    // sign and spaces all matter.
    EXPECT_TRUE(matching::equationText("3x4=12", {"3x4=12", "4x3=12"}));
    EXPECT_TRUE(matching::equationText("4x3=12", {"3x4=12", "4x3=12"}));
    for (const char* bad : {"3X4=12", "3×4=12", "3x4 = 12", "12", ""})
        EXPECT_FALSE(matching::equationText(QString::fromUtf8(bad), {"3x4=12", "4x3=12"})) << bad;
}
