#pragma once

#include <QString>
#include <memory>

class Form;
class RandomSource;

// The factors from which the times-table drills step to their next question:
// the table being practised and the second factor of the last step. A second
// factor of 0 means the next question in order starts the table afresh.
struct TimesTableFactors {
    int first = 1;
    int second = 1;

    // A start button: the next question practises `table` from its first fact.
    void startAt(int table) {
        first = table;
        second = 0;
    }
    // "顺序" starts the chosen table afresh.
    void startOver() { second = 0; }
    // In order the second factor runs 1 to 9 and then the table moves on,
    // staying at 9 once it gets there; at random only the second factor is
    // drawn, from 1 to 9.
    void step(bool inOrder, RandomSource& random);
};

// The two windows of the pair: the product asked for, or the missing factor.
enum class TimesTable { Multiply, Divide };

struct TimesTableQuestion {
    QString text;  // what the question label shows
    int answer = 0;
};

TimesTableQuestion timesTableQuestion(TimesTable kind, int first, int second);
