/*
 * Implements the three answer rules: exact text against the plain form of the number, parsed
 * numeric equality, and membership in a list of accepted equations.
 */
#include "exercise/matching.h"

#include "questions/numtext.h"

namespace matching {

bool exactText(const QString& typed, double answer) {
    return typed == numtext::plain(answer);
}

bool numeric(const QString& typed, double answer) {
    const auto number = numtext::parseNumber(typed);
    return number && *number == answer;
}

bool equationText(const QString& typed, std::initializer_list<QString> accepted) {
    for (const QString& equation : accepted)
        if (typed == equation)
            return true;
    return false;
}

}  // namespace matching
