#pragma once

#include <QString>
#include <vector>

#include "questions/listinput.h"
#include "questions/recordcheck.h"

// The check of a whole question file that the teacher's checker runs.
namespace questionfiles {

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

// "1 question", "2 questions".
QString counted(int count, const char* one, const char* many);

}  // namespace questionfiles
