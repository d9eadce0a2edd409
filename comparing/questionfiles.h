#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "platform/questiontable.h"

// The three question files, what a good record of each looks like, and the
// check of a whole file that the teacher's checker runs.
namespace questionfiles {

enum class File { Paixu, Findnum, Comp4 };

// "paixu.txt", "findnum.txt" or "comp4.txt".
QString fileName(File kind);
// How many fields make one record.
int fieldsPerRecord(File kind);
// Which file a path names, by its file name: the program's own name, or a
// name beginning with it ("paixu-class2.txt"), in any letter case.
std::optional<File> kindOfFile(const QString& path);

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

struct Report {
    bool readable = false;
    int records = 0;  // complete records in the file
    int good = 0;     // good questions among those the program reads
    std::vector<Problem> problems;
};

// Reads the file exactly as its window does and lists every record that is
// cut short, does not make a good question, or lies past the fiftieth.
Report checkFile(File kind, const QString& path);

}  // namespace questionfiles

namespace questionfiles {

// What a window's feedback line says, on two lines, when it has no questions
// to pose: its file is missing or unreadable, or holds no complete question.
QString noQuestionsText(File kind, bool readable);

}  // namespace questionfiles
