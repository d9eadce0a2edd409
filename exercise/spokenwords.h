#pragma once

#include <QString>

// A question as printed, turned into the words a teacher says for it.
namespace readaloud {

// "12 + 5 =" is "12加5等于", "X" and "×" are "乘", the division sign "除以", a
// minus before a number with nothing to take it from "负". Blanks go. The
// numbers stay digits: how they are read is the reading's business.
QString words(const QString& printed);

// Ends a sentence that asks ("几", "多少") with "？" where it has no ending yet.
QString asQuestion(const QString& sentence);

}  // namespace readaloud
