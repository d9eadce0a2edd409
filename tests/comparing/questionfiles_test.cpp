/*
 * Tests how question files are read and judged, both in-process and through the
 * suanyuan-check-questions program. recordOf() parses one line into a record with its kind's field
 * count, and verdict() passes that record to checkRecord() and keeps the English text of each
 * problem. The tests cover the comp4 card tasks and CardQuestion, whole files, the shipped assets
 * and the checker's exit statuses. They also cover teachers' files in several encodings, where the
 * window's QuestionTable and the checker must agree. Each checker run goes through QProcess with
 * 30 seconds allowed.
 */
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "questions/cardquestion.h"
#include "questions/placecheck.h"
#include "harness.h"
#include "questions/listinput.h"
#include "questions/programfiles.h"
#include "platform/services.h"
#include <QDir>
#include <QProcessEnvironment>
#include <QRegularExpression>

using questionfiles::File;

namespace {

// Reads at most one record; when the scan gives none, an empty QuestionRecord is returned.
QuestionRecord recordOf(File kind, const QByteArray& line) {
    ListInput in;
    in.openText(line);
    const QuestionScan scan = readQuestions(in, questionfiles::fieldsPerRecord(kind), 1);
    return scan.records.empty() ? QuestionRecord{} : scan.records[0];
}

// The English half of what the checker says about one record; empty when it
// is a good question.
QStringList verdict(File kind, const QByteArray& line) {
    QStringList out;
    for (const questionfiles::Problem& p : questionfiles::checkRecord(kind, recordOf(kind, line)))
        out << p.english;
    return out;
}

// Wraps a plain number in the optional that answersTask() takes for a card.
std::optional<double> num(double n) { return n; }

}  // namespace

TEST(FlippingTasks, WhichCardAnswersWhichTask) {
    // The nine lying cards. Tasks about the biggest or smallest two-digit number are judged
    // against them, so 96 answers task 1 but 78 does not.
    const std::vector<std::optional<double>> lying{45, 102, 7, 96, 33, 60, 78, 15, 27};
    struct Case { int task; double number; bool answers; };
    // Numbers not among the cards, such as 100, 5 and 125, are judged as well. Task 5 is answered
    // by 0 and 7 but not by 7.5 or -3.
    const Case cases[] = {
        {1, 96, true},  {1, 78, false}, {1, 102, false}, {2, 15, true},  {2, 27, false}, {2, 7, false},
        {3, 33, true},  {3, 7, false},  {3, 100, true},  {4, 102, true}, {4, 96, false}, {5, 7, true},
        {5, 0, true},   {5, 10, false}, {6, 45, true},   {6, 5, true},   {6, 15, true},  {7, 27, true},
        {7, 102, false}, {7, 125, true}, {8, 78, true},   {8, 87, false}, {9, 60, true},  {9, 7, false},
        {5, 7.5, false}, {5, -3, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cards::answersTask(c.task, num(c.number), lying), c.answers) << c.task << " " << c.number;
    // A card that holds no number answers nothing, not even task 5, which 0 answers.
    EXPECT_FALSE(cards::answersTask(5, std::nullopt, lying));
    EXPECT_EQ(cards::taskText(8), QString("找出十位是7，个位是8的数"));
}

TEST(FlippingTasks, TheCodeAloneDecidesAndTheQuestionEndsAtTheNinth) {
    CardQuestion q(CardRule::Flipping);
    // Digit k of the code is the task that card k answers. Card 4, 96, has task 1, so the first
    // click must be card 4, and clicking card 5 first is ignored.
    q.deal(recordOf(File::Comp4, "45,102,7,96,33,60,78,15,27,645139827"));
    EXPECT_EQ(q.taskLine(), QString("找出最大的两位数"));
    EXPECT_EQ(q.click(5), CardQuestion::Click::Ignored);
    // The cards in task order 1 to 8; card 6 answers task 9.
    const int order[] = {4, 8, 5, 2, 3, 1, 9, 7};
    for (int k : order)
        ASSERT_EQ(q.click(k), CardQuestion::Click::Counted) << k;
    EXPECT_EQ(q.step(), 9);
    EXPECT_EQ(q.click(6), CardQuestion::Click::Completed);
    // The step stays at 9 after completion, and the closed question ignores further clicks.
    EXPECT_EQ(q.step(), 9);
    EXPECT_FALSE(q.isOpen());
    EXPECT_EQ(q.click(6), CardQuestion::Click::Ignored);
}

TEST(QuestionFiles, WhatTheCheckerSaysOfOneRecord) {
    struct Case { File kind; const char* line; QStringList said; };
    // Findnum counts the cards greater than the first. Past 33 come 55, 99, 44, 85 and 77, so 5 is
    // right, and both 4 and 6 are reported.
    const Case cases[] = {
        {File::Paixu, "23,5,17,9,30,41325", {}},
        {File::Paixu, "24,24,51,23,22,34521", {}},
        {File::Paixu, "24,24,51,23,22,43521", {}},  // equal numbers may go either way
        {File::Paixu, "23,5,17,9,30,41235",
         {"the order key 41235 does not put the five numbers in order from small to large; it should be 41325."}},
        {File::Paixu, "23,5,17,9,30,4132",
         {"the order key \"4132\" must use each of the digits 1 to 5 once; as it is, the question can never be "
          "finished."}},
        {File::Paixu, "23,x,17,9,30,41325", {"number 2, \"x\", is not a number."}},
        {File::Findnum, "33,55,99,44,10,85,15,25,77,5", {}},
        {File::Findnum, "33,55,99,44,10,85,15,25,77,6",
         {"the count says 6, but only 5 cards are greater than 33, so the question can never be finished."}},
        {File::Findnum, "33,55,99,44,10,85,15,25,77,4",
         {"the count says 4, but 5 cards are greater than 33, so the praise comes before all of them are found."}},
        {File::Findnum, "99,1,2,3,4,5,6,7,8,0", {"no card is greater than 99, so the question can never be finished."}},
        {File::Findnum, "33,55,99,44,10,85,15,25,77,five",
         {"the last field, \"five\", should be the number of cards to colour (5); as it is, the question can never be "
          "finished."}},
        {File::Findnum, "33,55,x,44,10,85,15,25,77,4", {"card 3, \"x\", is not a number and never counts."}},
        {File::Comp4, "45,102,7,96,33,60,78,15,27,645139827", {}},
        {File::Comp4, "45,102,7,96,33,60,78,15,27,645139872",
         {"task 2 (the smallest two-digit number): the code names card 9, 27, which does not answer it; card 8, 15, "
          "does."}},
        {File::Comp4, "45,102,7,96,33,60,78,15,55,645139827",
         {"task 3 (the number whose tens and ones digits are the same): card 9, 55, answers it as well, so the child "
          "cannot tell which card is meant."}},
        {File::Comp4, "45,102,7,96,33,60,78,15,27,64513982",
         {"the task code \"64513982\" must use each of the digits 1 to 9 once; as it is, the question can never be "
          "finished."}},
    };
    // For 645139872 the last two digits are swapped, so the code gives task 2 to card 9, 27,
    // instead of card 8, 15.
    for (const Case& c : cases)
        EXPECT_EQ(verdict(c.kind, c.line), c.said) << c.line;
}

TEST(QuestionFiles, TheCheckOfAWholeFile) {
    QTemporaryDir dir;
    QByteArray text = "\n23,5,17,9,30,41325\n";
    for (int r = 0; r < 50; ++r)
        text += "1,2,3,4,5,12345\n";
    text += "1,2,\n\n";
    QFile file(dir.filePath("paixu.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    // checkFile() reads past the first 50 records, so it can report the ones the window never
    // poses.
    const questionfiles::Report report = questionfiles::checkFile(File::Paixu, file.fileName());
    EXPECT_TRUE(report.readable);
    // All 51 complete records count, but only 50 are good. The 51st and the cut-short record are
    // the two problems.
    EXPECT_EQ(report.records, 51);
    EXPECT_EQ(report.good, 50);
    ASSERT_EQ(report.problems.size(), 2u);
    EXPECT_EQ(report.problems[0].line, 52);
    EXPECT_EQ(report.problems[0].chinese, QString("第51道题：程序只读前50道题，这道题永远不会出现。"));
    EXPECT_EQ(report.problems[1].line, 53);
    EXPECT_EQ(report.problems[1].chinese, QString("最后一道题不完整：只有2项，应该有6项，程序不读它。"));

    // A missing file is not readable. The kind comes from the file name, even in mixed case with a
    // suffix after a dash; an unknown name has none.
    EXPECT_FALSE(questionfiles::checkFile(File::Paixu, dir.filePath("none.txt")).readable);
    EXPECT_EQ(questionfiles::kindOfFile("/home/t/Comp4-class2.txt"), File::Comp4);
    EXPECT_EQ(questionfiles::kindOfFile("findnum.txt"), File::Findnum);
    EXPECT_FALSE(questionfiles::kindOfFile("numbers.txt").has_value());
}

// The shipped files: fifty good questions each, none twice, in the ranges of
// a first school year.
TEST(QuestionFiles, TheShippedFilesAreFiftyGoodQuestions) {
    for (File kind : {File::Paixu, File::Findnum, File::Comp4}) {
        const QString path = QStringLiteral(SUANYUAN_SOURCE_DIR "/assets/") + questionfiles::fileName(kind);
        SCOPED_TRACE(path.toStdString());
        const questionfiles::Report report = questionfiles::checkFile(kind, path);
        EXPECT_EQ(report.records, 50);
        EXPECT_EQ(report.good, 50);
        for (const questionfiles::Problem& p : report.problems)
            ADD_FAILURE() << p.line << ": " << p.english.toStdString();

        ListInput in;
        ASSERT_TRUE(in.open(path));
        // Every field but the last is a number on a card; the last field is the key, the count or
        // the code.
        const int numbers = questionfiles::fieldsPerRecord(kind) - 1;
        QSet<QStringList> seen;
        for (const QuestionRecord& record : readQuestions(in, numbers + 1, 50).records) {
            QStringList fields;
            int threeDigit = 0;
            for (int k = 0; k < numbers; ++k) {
                const std::optional<double> n = record.fields[static_cast<std::size_t>(k)].number();
                ASSERT_TRUE(n.has_value());
                EXPECT_GE(*n, 0);
                // Comp4 numbers may go up to 199, and each of its records must hold exactly one
                // number of 100 or more; the other kinds stay within 0 to 100.
                EXPECT_LE(*n, kind == File::Comp4 ? 199 : 100);
                threeDigit += *n >= 100;
            }
            for (const QuestionValue& v : record.fields)
                fields << v.text;
            if (kind == File::Comp4) {
                EXPECT_EQ(threeDigit, 1);
            }
            // The whole record, last field included, must not repeat an earlier one.
            EXPECT_FALSE(seen.contains(fields)) << fields.join(',').toStdString();
            seen.insert(fields);
        }
    }
}

// The checker itself, run as a teacher runs it.
TEST(QuestionChecker, ExitStatusAndWhatItPrints) {
    const QString checker = QCoreApplication::applicationDirPath() + "/suanyuan-check-questions";
    // Starts the checker with args and waits up to 30 seconds. It can capture standard output as
    // UTF-8, and it returns the exit status.
    auto run = [&](const QStringList& args, QString* out = nullptr) {
        QProcess process;
        process.start(checker, args);
        EXPECT_TRUE(process.waitForFinished(30000));
        if (out)
            *out = QString::fromUtf8(process.readAllStandardOutput());
        return process.exitCode();
    };
    const QString assets = QStringLiteral(SUANYUAN_SOURCE_DIR "/assets/");
    QString said;
    // Exit status 0 when every file is good.
    EXPECT_EQ(run({assets + "paixu.txt", assets + "findnum.txt", assets + "comp4.txt"}, &said), 0);
    EXPECT_TRUE(said.contains("findnum.txt: 50道题，都是好题。")) << said.toStdString();

    QTemporaryDir dir;
    QFile file(dir.filePath("findnum.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The second record's count is one too high and the third is cut short without a newline. Both
    // are problems, so the exit status is 1.
    file.write("33,55,99,44,10,85,15,25,77,5\n33,55,99,44,10,85,15,25,77,6\n33,55");
    file.close();
    EXPECT_EQ(run({file.fileName()}, &said), 1);
    EXPECT_TRUE(said.contains(file.fileName() + ":2: 要涂色的牌数写的是6，可是比33大的牌只有5张，这道题做不完。"))
        << said.toStdString();
    EXPECT_TRUE(said.contains(file.fileName() + ":3: the last record is cut short")) << said.toStdString();
    // A file that does not exist gives 1, and no arguments give 2.
    EXPECT_EQ(run({dir.filePath("notes.txt")}), 1);
    EXPECT_EQ(run({}), 2);
}

// Question files as teachers save them, from tests/comparing/teacherfiles/
// (written by make_teacherfiles.py there): each read by the window's reader
// and by the checker, which must agree on what the file holds.
TEST(TeachersFiles, TheReaderAndTheCheckerReadThemAlike) {
    struct Case {
        const char* file;      // under teacherfiles/
        const char* dataHome;  // XDG_DATA_HOME under teacherfiles/, or none
        const char* programReads;  // what the window reads with that data home, under teacherfiles/
        ListInput::Status status;
        int records;            // what the window's table holds
        QStringList first;      // the first record as the window shows it
        int exit;               // the checker's exit status
        QStringList lines;      // lines the checker prints, after "FILE: " or "FILE:LINE: "
    };
    using S = ListInput::Status;
    // Each case names a teacher's file, the data home in force, and what both readers should make
    // of it. Wrong encodings leave the table empty and make the checker exit with 2.
    const Case cases[] = {
        {"utf16le/paixu.txt", nullptr, nullptr, S::Read, 2, {"23", "5", "17", "9", "30", "41325"}, 0,
         {"按UTF-16（小端序）编码读出。", "read as UTF-16 (little-endian).", "2 questions, all good."}},
        {"utf16be/findnum.txt", nullptr, nullptr, S::Read, 1, {"33", "55", "99", "44", "10", "85", "15", "25", "77", "5"}, 0,
         {"read as UTF-16 (big-endian).", "1 question, all good."}},
        {"utf8bom/comp4.txt", nullptr, nullptr, S::Read, 1, {"45", "102", "7", "96", "33", "60", "78", "15", "27", "645139827"},
         0, {"1 question, all good."}},
        {"gbk/findnum.txt", nullptr, nullptr, S::Read, 1, {"33", "五十五", "99", "44", "10", "85", "15", "25", "77", "4"}, 1,
         {"按GBK（GB18030）编码读出。", "1: card 2, \"五十五\", is not a number and never counts.",
          "the program reads 1 question, 0 of them good; 1 problem in all."}},
        {"fullwidth/paixu.txt", nullptr, nullptr, S::Read, 1, {"23", "5", "17", "9", "30", "41325"}, 0,
         {"1: full-width digits (０ to ９) are read as digits and the full-width comma \"，\" as a comma, from this "
          "line on.",
          "1 question, all good."}},
        {"home/suanyuan/Paixu.txt", "home", "home/suanyuan/Paixu.txt", S::Read, 1, {"7", "2", "9", "4", "5", "41523"}, 0,
         {"this is a question file of sorting (数的比较 → 多个数排序).", "the program reads this file."}},
        {"both/suanyuan/paixu.txt", "both", "both/suanyuan/paixu.txt", S::Read, 1, {"7", "2", "9", "4", "5", "41523"}, 0,
         {"this folder also holds PAIXU.TXT; the program reads this file (the exact name wins)."}},
        {"both/suanyuan/PAIXU.TXT", "both", "both/suanyuan/paixu.txt", S::Read, 1, {"1", "2", "3", "4", "5", "12345"}, 1,
         {"this folder also holds paixu.txt, and the program reads that file, not this one: the exact name wins. "
          "Keep only one of them."}},
        {"many/paixu.txt", nullptr, nullptr, S::Read, 50, {"1", "2", "3", "4", "5", "12345"}, 1,
         {"51: 第51到200道题：程序只读前50道题，这150道题永远不会出现。",
          "51: questions 51 to 200: the program reads only the first 50 questions, so these 150 are never posed.",
          "the program reads 50 questions, 50 of them good; 1 problem in all."}},
        {"wrong/paixu.txt", nullptr, nullptr, S::WrongEncoding, 0, {}, 2,
         {"the file's encoding is wrong: it is neither UTF-8, nor UTF-16 with a byte order mark, nor GBK (GB18030), "
          "so the program cannot read it; save it again as UTF-8."}},
        {"nomark/comp4.txt", nullptr, nullptr, S::WrongEncoding, 0, {}, 2,
         {"the file looks like UTF-16 without a byte order mark, which the program cannot read; save it again as "
          "UTF-8."}},
    };
    const QString root = QStringLiteral(SUANYUAN_SOURCE_DIR "/tests/comparing/teacherfiles/");
    const QString checker = QCoreApplication::applicationDirPath() + "/suanyuan-check-questions";
    // Saved so the environment can be put back after the loop.
    const QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
    // Cases without a data home point XDG_DATA_HOME at this empty folder, so files of the user
    // running the tests cannot be found.
    QTemporaryDir emptyHome;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = root + c.file;
        const QString dataHome = c.dataHome ? root + c.dataHome : emptyHome.path();
        const std::optional<File> kind = questionfiles::kindOfFile(path);
        ASSERT_TRUE(kind.has_value());

        // Which file the window finds, and what its reader makes of this one.
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
        // A fresh program folder leaves only the data home to search. For both/, the window finds
        // paixu.txt even when PAIXU.TXT is the file checked.
        if (c.programReads) {
            QTemporaryDir programFolder;
            programfiles::setFolder(programFolder.path());
            EXPECT_EQ(programfiles::path(questionfiles::fileName(*kind)), root + c.programReads);
        }
        QuestionTable table(questionfiles::fieldsPerRecord(*kind));
        // open() is true only when the status is Read.
        EXPECT_EQ(table.open(path), c.status == S::Read);
        EXPECT_EQ(table.status(), c.status);
        ASSERT_EQ(table.count(), c.records);
        if (c.records > 0) {
            QStringList shown;
            // Records are numbered from 1. shown() gives each field as the window displays it, so
            // the full-width file shows plain digits.
            for (const QuestionValue& v : table.record(1).fields)
                shown << v.shown();
            EXPECT_EQ(shown, c.first);
        }

        // The checker, as the teacher runs it.
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The checker gets the same data home, so its remarks on which file the program reads
        // match the window's lookup.
        env.insert("XDG_DATA_HOME", dataHome);
        process.setProcessEnvironment(env);
        process.start(checker, {path});
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), c.exit);
        const QString said = QString::fromUtf8(process.readAllStandardOutput());
        // No NUL character may appear in the output, whatever encoding the file was in.
        EXPECT_FALSE(said.contains(QChar(0))) << said.toStdString();
        const QStringList lines = said.split('\n', Qt::SkipEmptyParts);
        for (const QString& line : lines)
            EXPECT_TRUE(line.startsWith(path + ":")) << line.toStdString();
        for (const QString& wanted : c.lines) {
            // A wanted line starting with a number and ": " follows the path directly, as in
            // PATH:51: …; any other line follows "PATH: ".
            const bool numbered = QRegularExpression("^[0-9]+: ").match(wanted).hasMatch();
            const QString prefix = numbered ? path + ":" : path + ": ";
            EXPECT_TRUE(lines.contains(prefix + wanted)) << wanted.toStdString() << "\n" << said.toStdString();
        }
        // The output is held to at most 16 lines per file.
        EXPECT_LE(lines.size(), 16) << said.toStdString();
    }
    qputenv("XDG_DATA_HOME", savedDataHome);
    resetServices();
}

// The checker's own words: its help, plurals and exit status without files.
TEST(QuestionChecker, HelpAndCommandLine) {
    const QString checker = QCoreApplication::applicationDirPath() + "/suanyuan-check-questions";
    QProcess process;
    // --help exits with 0 and gives the usage and the user's data folder; an unknown option exits
    // with 2.
    process.start(checker, {"--help"});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0);
    const QString help = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_TRUE(help.contains("Usage: suanyuan-check-questions FILE...")) << help.toStdString();
    EXPECT_TRUE(help.contains("~/.local/share/suanyuan/")) << help.toStdString();
    process.start(checker, {"--frobnicate"});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 2);

    // A folder where the file should be cannot be read: exit status 2.
    QTemporaryDir dir;
    // A folder made under the name comp4.txt, so the path exists but is no file.
    QDir().mkpath(dir.filePath("comp4.txt"));
    process.start(checker, {dir.filePath("comp4.txt")});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_TRUE(QString::fromUtf8(process.readAllStandardOutput())
                    .contains("the file cannot be read: it is a folder, or you may not read it."));

    // counted() picks the singular only for 1; zero takes the plural.
    EXPECT_EQ(questionfiles::counted(1, "question", "questions"), QString("1 question"));
    EXPECT_EQ(questionfiles::counted(0, "question", "questions"), QString("0 questions"));
    // Only 55 is above 33 here, so the message uses the singular "1 card".
    EXPECT_EQ(verdict(File::Findnum, "33,55,9,4,10,8,15,25,7,2"),
              QStringList{"the count says 2, but only 1 card is greater than 33, so the question can never be "
                          "finished."});
}
