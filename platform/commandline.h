#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What the command line asks of the program.
struct CommandLine {
    bool fullScreen = false;       // --fullscreen
    std::optional<double> scale;   // --scale N
    bool readAloud = false;        // --read-aloud

    // Set when the program is to stop at once with `exitCode`, after writing
    // `message` (to standard output for --help and --version, else to
    // standard error, in one line).
    std::optional<int> exitCode;
    QString message;
};

// Reads the program's options from `arguments` (the program's name first).
// An option it does not know, or a value it cannot use, stops the program
// with exit status 2 and one line that says what was wrong.
CommandLine readCommandLine(const QStringList& arguments);
