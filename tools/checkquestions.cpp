// The teacher's checker: reads question files exactly as the program does and
// lists every record that would not make a good question.
//
//     suanyuan-check-questions FILE...
//
// Which of the three files a FILE is comes from its name (paixu.txt,
// findnum.txt, comp4.txt, or a name beginning with one of them, in any letter
// case). Every message is one line, after the file name and the line number,
// first in Chinese and then in English, and is written as UTF-8 whatever the
// file's own encoding. The exit status is 0 when every file is good, 1 when a
// problem was found, 2 when a file could not be read or the command was
// wrong.
#include <QCoreApplication>
#include <QString>
#include <cstdio>

#include "questions/placecheck.h"
#include "questions/questiontable.h"

namespace {

constexpr int kGood = 0;
constexpr int kProblems = 1;
constexpr int kNotRead = 2;

const char kHelp[] =
    "用法：suanyuan-check-questions 文件...\n"
    "Usage: suanyuan-check-questions FILE...\n"
    "\n"
    "像程序一样读题目文件 paixu.txt、findnum.txt 和 comp4.txt，说出每道做不完或\n"
    "不会出现的题，以及程序会不会读这个文件。文件名以 paixu、findnum 或 comp4\n"
    "开头就行（比如 paixu-class2.txt）。\n"
    "Reads the question files paixu.txt, findnum.txt and comp4.txt as the program\n"
    "does, and names every question that cannot be finished or is never posed,\n"
    "and whether the program reads the file. A name that begins with paixu,\n"
    "findnum or comp4 will do (such as paixu-class2.txt).\n"
    "\n"
    "老师自己的题目文件放在 ~/.local/share/suanyuan/ 里，程序读它而不读自带的。\n"
    "A teacher's own file goes into ~/.local/share/suanyuan/; the program reads it\n"
    "in place of its own.\n"
    "\n"
    "退出状态 / exit status: 0 都是好题 / all good; 1 有问题 / problems found;\n"
    "2 读不出文件 / a file cannot be read.\n"
    "See suanyuan-check-questions(1) for the files' format.\n";

// One message a line: a character that would break the line or the
// terminal is written as \xNN.
void say(const QString& text) {
    QString line;
    line.reserve(text.size() + 1);
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            line += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            line += c;
    }
    line += QLatin1Char('\n');
    std::fputs(line.toUtf8().constData(), stdout);
}

QString where(const QString& file, int line) {
    return line > 0 ? QStringLiteral("%1:%2: ").arg(file).arg(line) : file + QStringLiteral(": ");
}

void sayBoth(const QString& file, const questionfiles::Problem& p) {
    say(where(file, p.line) + p.chinese);
    say(where(file, p.line) + p.english);
}

// Checks one file; the exit status it calls for.
int check(const QString& file) {
    const std::optional<questionfiles::File> kind = questionfiles::kindOfFile(file);
    if (!kind) {
        say(where(file, 0) + QStringLiteral("不认识这个文件名，应该是 paixu.txt、findnum.txt 或 comp4.txt。"));
        say(where(file, 0) + QStringLiteral("unknown file name; it should be paixu.txt, findnum.txt or comp4.txt."));
        return kProblems;
    }
    // First which window reads the file and whether it is read where it
    // lies, then how it was read, then what is wrong with it.
    questionfiles::Report place;
    questionfiles::checkPlace(*kind, file, place);
    questionfiles::Report report = questionfiles::checkFile(*kind, file);
    for (const auto* list : {&place.notes, &report.notes, &place.problems, &report.problems})
        for (const questionfiles::Problem& p : *list)
            sayBoth(file, p);
    if (!report.readable)
        return kNotRead;
    const int posed = std::min(report.records, QuestionTable::kCapacity);
    const int problems = static_cast<int>(place.problems.size() + report.problems.size());
    if (problems == 0) {
        say(where(file, 0) + QStringLiteral("%1道题，都是好题。").arg(posed));
        say(where(file, 0) + QStringLiteral("%1, all good.").arg(questionfiles::counted(posed, "question", "questions")));
    } else {
        say(where(file, 0) + QStringLiteral("程序读%1道题，其中%2道是好题；共%3个问题。").arg(posed).arg(report.good).arg(problems));
        say(where(file, 0) + QStringLiteral("the program reads %1, %2 of them good; %3 in all.")
                                 .arg(questionfiles::counted(posed, "question", "questions"))
                                 .arg(report.good)
                                 .arg(questionfiles::counted(problems, "problem", "problems")));
    }
    return problems == 0 ? kGood : kProblems;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        std::fputs(kHelp, stdout);
        return kGood;
    }
    QStringList files;
    for (const QString& arg : args) {
        if (arg.startsWith(QLatin1Char('-')) && arg != QStringLiteral("-")) {
            std::fprintf(stderr, "suanyuan-check-questions: unknown option %s\n", arg.toUtf8().constData());
            std::fputs("usage: suanyuan-check-questions FILE...  (--help)\n", stderr);
            return kNotRead;
        }
        files << arg;
    }
    if (files.isEmpty()) {
        std::fputs("usage: suanyuan-check-questions FILE...  (--help)\n", stderr);
        return kNotRead;
    }
    int status = kGood;
    for (const QString& file : files)
        status = std::max(status, check(file));
    return status;
}
