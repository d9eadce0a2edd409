/*
 * Checks the number-to-text and text-to-number helpers, the comma-and-line list reader and the
 * random draw. Each test stands alone. The list reader tests open text held in memory, or a path,
 * and then read fields or numbers until atEnd reports that nothing is left.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "questions/listinput.h"
#include "questions/numtext.h"
#include "questions/random.h"

TEST(NumberText, StrAndPlainForms) {
    struct Case { double value; const char* str; const char* plain; };
    const Case cases[] = {
        {5, " 5", "5"}, {12, " 12", "12"}, {0, " 0", "0"}, {-3, "-3", "-3"}, {0.5, " .5", ".5"}, {-0.25, "-.25", "-.25"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(numtext::str(c.value), QString::fromUtf8(c.str)) << c.value;
        EXPECT_EQ(numtext::plain(c.value), QString::fromUtf8(c.plain)) << c.value;
    }
}

TEST(NumberText, ValReadsTheLeadingNumber) {
    struct Case { const char* text; double value; };
    const Case cases[] = {{"42", 42}, {"  7 ", 7}, {"3abc", 3}, {"abc", 0}, {"", 0}, {"1 2", 12},
                          {"-4.5x", -4.5}, {".5", 0.5}, {"1e2", 100}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(numtext::val(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(NumberText, ParseNumberWantsOneWholeNumber) {
    EXPECT_EQ(numtext::parseNumber(" 07 "), 7.0);
    EXPECT_EQ(numtext::parseNumber("7.0"), 7.0);
    // The last bad case is a full-width digit, which is not taken as a digit.
    for (const char* bad : {"", " ", "3abc", "abc", "1 2", "７"})
        EXPECT_FALSE(numtext::parseNumber(QString::fromUtf8(bad)).has_value()) << bad;
}

TEST(ListInput, SplitsAtCommasAndLineEnds) {
    ListInput in;
    // The quoted field keeps its comma, and the spaces around a field are trimmed, as in "  3" and
    // the space before ",7".
    in.openText("12, 5,\"a, b\" ,7\r\n  3,4\n9");
    QStringList fields;
    while (!in.atEnd())
        fields << in.readField();
    EXPECT_EQ(fields, (QStringList{"12", "5", "a, b", "7", "3", "4", "9"}));
    // Reading past the end gives an empty string rather than failing.
    EXPECT_EQ(in.readField(), QString());
}

TEST(ListInput, EndOfFileAfterTheLastLineEnd) {
    ListInput in;
    in.openText("1,2\r\n");
    EXPECT_EQ(in.readNumber(), 1);
    EXPECT_FALSE(in.atEnd());
    EXPECT_EQ(in.readNumber(), 2);
    // The CRLF after the last field leaves nothing to read, so atEnd turns true as soon as 2 is
    // read.
    EXPECT_TRUE(in.atEnd());
}

TEST(ListInput, MissingFileIsNotOpen) {
    ListInput in;
    EXPECT_FALSE(in.open("/nonexistent/paixu.txt"));
    EXPECT_TRUE(in.atEnd());
}

TEST(Random, DrawCoversItsRangeAndScriptedValuesPoseExactNumbers) {
    // ScriptedRandom hands out these fractions in turn. draw(10, 1) spans 1 to 10, so 0.0 gives
    // the low end and a fraction just under 1 gives the high end; rndFor(7, 10, 1) builds the
    // fraction that draws 7.
    ScriptedRandom r({0.0, 0.999999, rndFor(7, 10, 1)});
    EXPECT_EQ(r.draw(10, 1), 1);
    EXPECT_EQ(r.draw(10, 1), 10);
    EXPECT_EQ(r.draw(10, 1), 7);
    SystemRandom s;
    // draw(91, 10) spans 91 values, from 10 to 100, and all thousand system draws must stay inside
    // that range.
    for (int i = 0; i < 1000; ++i) {
        const int v = s.draw(91, 10);
        ASSERT_GE(v, 10);
        ASSERT_LE(v, 100);
    }
}
