#pragma once

#include <QString>
#include <optional>

// The two ways the program writes numbers, and the reading of typed numbers.
namespace numtext {

// The number as the classic Str conversion writes it: a blank in front of a
// number that is not negative, a minus sign in front of a negative one.
QString str(double value);

// The digits alone (with a minus sign for a negative number): the form that
// feedback texts and the exact-text match use.
QString plain(double value);

// The leading number of a text, 0 when there is none. Blanks anywhere in the
// text are skipped, as the classic Val does.
double val(const QString& text);

// The text read as one complete number with optional blanks around it;
// nothing when any other character is in it.
std::optional<double> parseNumber(const QString& text);

}  // namespace numtext
