/*
 * Builds one drill question from two drawn numbers and the operation code, filling in the shown
 * text and the expected answer.
 */
#include "drills/arithmetic.h"

#include "questions/numtext.h"
#include "questions/random.h"

using numtext::str;

ArithmeticQuestion poseArithmetic(const QString& operation, const QString& rangeCode, RandomSource& random) {
    const int first = rangeCode == QLatin1String("10") ? random.draw(10, 1) : random.draw(91, 10);
    const int second = random.draw(10, 1);

    ArithmeticQuestion q;
    if (operation == QLatin1String("-")) {
        // Putting the larger number first keeps the answer from going negative: draws 4 and 9 give
        // "9  - 4 = " with answer 5.
        const int larger = std::max(first, second), smaller = std::min(first, second);
        q.text = str(larger) + "  - " + str(smaller) + " = ";
        q.answer = larger - smaller;
    } else if (operation == QLatin1String("*")) {
        q.text = str(first) + "  X " + str(second) + " = ";
        q.answer = first * second;
    } else if (operation == QLatin1String("/")) {
        // Four blanks leave the gap in which the division sign stands.
        q.text = str(first * second) + "    " + str(second) + " = ";
        // Example: draws 7 and 3 show "21    3 = " and expect 7.
        q.answer = first;
        q.divisionSign = true;
    } else {
        // Any operation other than "-", "*" or "/" is posed as an addition.
        q.text = str(first) + "  + " + str(second) + " = ";
        q.answer = first + second;
    }
    return q;
}
