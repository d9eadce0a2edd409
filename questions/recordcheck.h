#pragma once

#include <QString>
#include <vector>

#include "questions/questionfile.h"
#include "questions/questiontable.h"

// What a good record of each question file looks like.
namespace questionfiles {

// One thing wrong with a file, said in Chinese and in English.
struct Problem {
    int line = 0;
    QString chinese;
    QString english;
};

// What keeps one record from being a good question; empty when it is one.
std::vector<Problem> checkRecord(File kind, const QuestionRecord& record);

// The order key that sorts five numbers from small to large, equal numbers
// taking their places from left to right.
QString sortingKey(const std::vector<double>& numbers);

}  // namespace questionfiles
