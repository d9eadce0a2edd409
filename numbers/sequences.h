#pragma once

class RandomSource;

// A run of whole numbers that grows (or shrinks) by the same step each time.
struct NumberRun {
    int first = 0;
    int step = 1;
    // The number at `index`, the first being at 0.
    int at(int index) const { return first + step * index; }
};

// Five numbers counting up or down by one from a start of 1 to 95: the start
// first, then the direction (up or down, about half the time each). Runs
// down from 1, 2 or 3 go below zero and are posed like any other.
NumberRun drawCountingRun(RandomSource& random);

// Six house numbers from a first of 10 to 70 growing by a step of 1 to 4:
// the first number, then the step. The last is at most 90.
NumberRun drawHouseNumbers(RandomSource& random);
