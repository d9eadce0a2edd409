#pragma once

#include <QString>
#include <initializer_list>

// The three ways a typed answer is judged.
namespace matching {

// The text must be the answer in plain form, character for character: no
// trimming, no conversion ("7" matches 7; " 7", "07", "7.0" do not).
bool exactText(const QString& typed, double answer);

// The text must be one complete number, blanks around it allowed, equal to
// the answer. Anything else (empty, letters, "3abc") is simply wrong.
bool numeric(const QString& typed, double answer);

// The text must be identical to one of the accepted equations.
bool equationText(const QString& typed, std::initializer_list<QString> accepted);

}  // namespace matching
