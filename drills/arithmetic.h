#pragma once

#include <QString>

class RandomSource;

// One question of the four-operations drill.
struct ArithmeticQuestion {
    QString text;     // what the question label shows
    int answer = 0;
    bool divisionSign = false;  // the division sign stands in the gap
};

// Draws the first number (1..10 for range "10", 10..100 otherwise), then the
// second (1..10), and builds the question for the operation "+", "-", "*" or
// "/". A subtraction puts the larger number first; a division is posed as a
// product divided by the second number, so it always comes out even.
ArithmeticQuestion poseArithmetic(const QString& operation, const QString& rangeCode, RandomSource& random);
