#pragma once

#include <array>

class RandomSource;

// The pupils in each of the four first-year classes, as one chart question
// shows them.
struct ClassSizes {
    std::array<int, 4> sizes{};

    // Whether class `number` (1 to 4) has the most pupils. Classes that tie
    // for the most all have it: each of their bars is a right answer.
    bool isLargest(int number) const;
};

// Four sizes of 20 to 50 pupils, drawn for classes 1 to 4 in turn.
ClassSizes drawClassSizes(RandomSource& random);
