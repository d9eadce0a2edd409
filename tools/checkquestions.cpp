// The teacher's checker: reads question files exactly as the program does and
// lists every record that would not make a good question.
//
//     suanyuan-check-questions FILE...
//
// Which of the three files a FILE is comes from its name (paixu.txt,
// findnum.txt, comp4.txt, or a name beginning with one of them). Each problem
// is printed on two lines, in Chinese and in English, after the file name and
// the line number. The exit status is 0 when every file is good, 1 when a
// problem was found, 2 when no file was named.
#include <QCoreApplication>
#include <QString>
#include <cstdio>

#include "comparing/questionfiles.h"
#include "platform/questiontable.h"

namespace {

void say(const QString& text) { std::fputs((text + QLatin1Char('\n')).toUtf8().constData(), stdout); }

QString where(const QString& file, int line) {
    return line > 0 ? QStringLiteral("%1:%2: ").arg(file).arg(line) : file + QStringLiteral(": ");
}

// Checks one file; true when it is good.
bool check(const QString& file) {
    const std::optional<questionfiles::File> kind = questionfiles::kindOfFile(file);
    if (!kind) {
        say(where(file, 0) + QStringLiteral("不认识这个文件名，应该是 paixu.txt、findnum.txt 或 comp4.txt。"));
        say(where(file, 0) + QStringLiteral("unknown file name; it should be paixu.txt, findnum.txt or comp4.txt."));
        return false;
    }
    const questionfiles::Report report = questionfiles::checkFile(*kind, file);
    for (const questionfiles::Problem& p : report.problems) {
        say(where(file, p.line) + p.chinese);
        say(where(file, p.line) + p.english);
    }
    if (!report.readable)
        return false;
    const int posed = std::min(report.records, QuestionTable::kCapacity);
    const int problems = static_cast<int>(report.problems.size());
    if (problems == 0) {
        say(where(file, 0) + QStringLiteral("%1道题，都是好题。").arg(posed));
        say(where(file, 0) + QStringLiteral("%1 questions, all good.").arg(posed));
    } else {
        say(where(file, 0) + QStringLiteral("程序读%1道题，其中%2道是好题；共%3个问题。").arg(posed).arg(report.good).arg(problems));
        say(where(file, 0) + QStringLiteral("the program reads %1 questions, %2 of them good; %3 %4 in all.")
                                 .arg(posed)
                                 .arg(report.good)
                                 .arg(problems)
                                 .arg(problems == 1 ? QStringLiteral("problem") : QStringLiteral("problems")));
    }
    return problems == 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList files = app.arguments().mid(1);
    if (files.isEmpty()) {
        std::fputs("usage: suanyuan-check-questions FILE...\n", stderr);
        return 2;
    }
    bool good = true;
    for (const QString& file : files)
        good = check(file) && good;
    return good ? 0 : 1;
}
