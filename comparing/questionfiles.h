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
    ListInput::Status status = ListInput::Status::Missing;
    int records = 0;  // complete records in the file
    int good = 0;     // good questions among those the program reads
    std::vector<Problem> problems;
    // What the teacher should know though nothing is wrong: the encoding
    // the file was read in, full-width digits and commas read as plain ones.
    std::vector<Problem> notes;
};

// Reads the file exactly as its window does and lists every record that is
// cut short, does not make a good question, or lies past the fiftieth.
Report checkFile(File kind, const QString& path);

// Which window reads a file of this kind, and whether the program reads the
// file at `path`: where a teacher's copy must lie, and which of several
// files whose names differ only in letter case wins. A file the program
// passes over for another is a problem; the rest are notes.
void checkPlace(File kind, const QString& path, Report& report);

// "1 question", "2 questions".
QString counted(int count, const char* one, const char* many);

}  // namespace questionfiles

namespace questionfiles {

// What a window's feedback line says, on two lines, when it has no questions
// to pose: its file is missing, cannot be read, is in an encoding the program
// does not know, or holds no complete question.
QString noQuestionsText(File kind, ListInput::Status status);

}  // namespace questionfiles
