#pragma once

#include <QString>

// Right answers are counted in sets of ten: each is praised with its number,
// the tenth with a hundred points, after which counting starts again at 1.
class SetOfTen {
public:
    struct Texts {
        const char* before = "第";
        const char* after = "题对了，你真棒！";
        const char* hundred = "你得了100分!";
        bool startsAgain = true;  // false: the count only grows, no hundred
    };

    SetOfTen() = default;
    explicit SetOfTen(Texts texts) : m_texts(texts) {}

    // A new visit: the next right answer is the first.
    void restart() { m_count = 1; }
    // The number the next right answer will carry.
    int count() const { return m_count; }
    // Counts one right answer and returns its praise.
    QString countRightAnswer();

private:
    Texts m_texts;
    int m_count = 1;
};
