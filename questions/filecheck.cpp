/*
 * Checks a whole question file the way its window reads it and gathers the findings into a Report.
 * checkFile opens the file through ListInput and stops with one problem when it cannot be read.
 * Otherwise it notes the encoding and stray bytes, keeps the records the table holds and only
 * counts the rest. Each kept record goes through checkRecord. File-wide findings follow the
 * per-record ones: no records, records past the table, a cut-short last record, a file too long.
 * counted writes a number with its singular or plural word.
 */
#include "questions/filecheck.h"

#include "questions/numtext.h"
#include "questions/questiontable.h"

namespace questionfiles {

QString counted(int count, const char* one, const char* many) {
    // The singular word is used only for exactly 1; counted(0, ...) and counted(2, ...) both take
    // the plural.
    return QStringLiteral("%1 %2").arg(count).arg(QString::fromUtf8(count == 1 ? one : many));
}

namespace {

// What the checker says of a file it could not read.
Problem notRead(const ListInput& in) {
    switch (in.status()) {
    case ListInput::Status::Missing:
        return {0, QStringLiteral("没有这个文件。"), QStringLiteral("there is no such file.")};
    case ListInput::Status::Unreadable:
        return {0, QStringLiteral("这个文件打不开：它是一个文件夹，或者没有读它的权限。"),
                QStringLiteral("the file cannot be read: it is a folder, or you may not read it.")};
    case ListInput::Status::WrongEncoding:
        // Text that looked like UTF-16 without a mark gets its own advice; every other encoding
        // failure gets the general message.
        if (in.encoding() == ListInput::Encoding::Utf16WithoutMark)
            return {0,
                    QStringLiteral("这个文件像是没有BOM的UTF-16，程序读不出来；请另存为UTF-8。"),
                    QStringLiteral("the file looks like UTF-16 without a byte order mark, which the program cannot "
                                   "read; save it again as UTF-8.")};
        return {0,
                QStringLiteral("这个文件的编码不对：它不是UTF-8、带BOM的UTF-16，也不是GBK（GB18030），程序读不出来；"
                               "请另存为UTF-8。"),
                QStringLiteral("the file's encoding is wrong: it is neither UTF-8, nor UTF-16 with a byte order mark, "
                               "nor GBK (GB18030), so the program cannot read it; save it again as UTF-8.")};
    case ListInput::Status::Read: break;
    }
    return {};
}

// The encoding a file was read in, when it is not plain UTF-8.
std::optional<Problem> encodingNote(const ListInput& in) {
    // UTF-8, with or without a mark, needs no note and falls to the default.
    switch (in.encoding()) {
    case ListInput::Encoding::Utf16LE:
        return Problem{0, QStringLiteral("按UTF-16（小端序）编码读出。"),
                       QStringLiteral("read as UTF-16 (little-endian).")};
    case ListInput::Encoding::Utf16BE:
        return Problem{0, QStringLiteral("按UTF-16（大端序）编码读出。"), QStringLiteral("read as UTF-16 (big-endian).")};
    case ListInput::Encoding::Gb18030:
        return Problem{0, QStringLiteral("按GBK（GB18030）编码读出。"), QStringLiteral("read as GBK (GB18030).")};
    default: return std::nullopt;
    }
}

// Where the first full-width digit of the file stands, in the records read.
int firstFullWidthDigitLine(const QuestionScan& scan) {
    // Only the kept records are searched, so a full-width digit past the table is not noted. 0
    // means none was found.
    for (const QuestionRecord& record : scan.records)
        for (const QuestionValue& value : record.fields)
            if (hasFullWidthDigits(value.text))
                return record.line;
    return 0;
}

}  // namespace

Report checkFile(File kind, const QString& path) {
    Report report;
    ListInput in;
    const bool read = in.open(path);
    report.status = in.status();
    // An unread file has nothing else to check, so readable stays false and the report holds this
    // one problem.
    if (!read) {
        report.problems.push_back(notRead(in));
        return report;
    }
    report.readable = true;
    if (const std::optional<Problem> note = encodingNote(in))
        report.notes.push_back(*note);
    if (in.hadBadBytes())
        report.problems.push_back({0,
                                   QStringLiteral("文件里有些字节不合它的编码，读成了“\uFFFD”。"),
                                   QStringLiteral("some bytes of the file do not fit its encoding and are read as "
                                                  "\"\uFFFD\".")});
    const int fields = fieldsPerRecord(kind);
    // The records the program reads are kept; those past them are only
    // counted, so that a file of many thousand lines costs the checker no
    // more than its text.
    QuestionScan scan = readQuestions(in, fields, QuestionTable::kCapacity);
    int pastCount = 0;
    int pastLine = 0;
    constexpr int kPiece = 1024;
    // The loop runs only when the first read did not stop at a cut-short record. Each pass takes
    // up to 1024 records: a full piece means more may follow, and a short one ends the loop. Each
    // piece's cut-short values replace the first scan's, so the report describes the end of the
    // whole file.
    for (bool more = !scan.cutShortLine; more;) {
        const QuestionScan piece = readQuestions(in, fields, kPiece);
        if (pastLine == 0 && !piece.records.empty())
            pastLine = piece.records.front().line;
        pastCount += static_cast<int>(piece.records.size());
        scan.cutShortLine = piece.cutShortLine;
        scan.cutShortFields = piece.cutShortFields;
        more = static_cast<int>(piece.records.size()) == kPiece;
    }
    report.records = static_cast<int>(scan.records.size()) + pastCount;
    // A file whose only record is cut short gets the cut-short problem below, not this one.
    if (scan.records.empty() && !scan.cutShortLine)
        report.problems.push_back({0, QStringLiteral("文件里没有题目。"), QStringLiteral("the file holds no questions.")});

    // Full-width digits and commas are read as plain ones; the teacher hears
    // of it once, at the first line that has one.
    const int digitLine = firstFullWidthDigitLine(scan);
    const int commaLine = in.fullWidthCommaLine();
    if (digitLine || commaLine) {
        // The earlier line wins when both are set, else the one that is set. Digits at 0 and
        // commas at 7 give 7; digits at 4 and commas at 7 give 4.
        const int line = digitLine && commaLine ? std::min(digitLine, commaLine) : std::max(digitLine, commaLine);
        report.notes.push_back({line,
                                QStringLiteral("全角数字（０到９）按数字读，全角逗号“，”按逗号读，从这一行起。"),
                                QStringLiteral("full-width digits (０ to ９) are read as digits and the full-width "
                                               "comma \"，\" as a comma, from this line on.")});
    }

    bool toldMidLine = false;
    for (const QuestionRecord& record : scan.records) {
        // Only the first record that starts mid-line gets this problem, however many do.
        if (record.startsMidLine && !toldMidLine) {
            toldMidLine = true;
            report.problems.push_back(Problem{
                record.line, QStringLiteral("这道题从一行的中间开始：前面那道题的数多了或少了。"),
                QStringLiteral("this record starts in the middle of a line: the record before it has a field too "
                               "many or too few.")});
        }
        std::vector<Problem> found = checkRecord(kind, record);
        // A record is good only when checkRecord finds nothing in it.
        if (found.empty())
            ++report.good;
        report.problems.insert(report.problems.end(), found.begin(), found.end());
    }
    // One message for all the records past the table, at the first of them.
    const int first = QuestionTable::kCapacity + 1;
    const int last = report.records;
    // With a capacity of 50 and 53 records, first is 51 and last is 53: "questions 51 to 53",
    // three never posed. A single extra record gets the one-question wording instead.
    if (pastCount == 1)
        report.problems.push_back(
            {pastLine,
             QStringLiteral("第%1道题：程序只读前%2道题，这道题永远不会出现。").arg(first).arg(QuestionTable::kCapacity),
             QStringLiteral("question %1: the program reads only the first %2 questions, so this one is never posed.")
                 .arg(first)
                 .arg(QuestionTable::kCapacity)});
    else if (pastCount > 1)
        report.problems.push_back(
            {pastLine,
             QStringLiteral("第%1到%2道题：程序只读前%3道题，这%4道题永远不会出现。")
                 .arg(first).arg(last).arg(QuestionTable::kCapacity).arg(pastCount),
             QStringLiteral("questions %1 to %2: the program reads only the first %3 questions, so these %4 are "
                            "never posed.")
                 .arg(first).arg(last).arg(QuestionTable::kCapacity).arg(pastCount)});
    // cutShortFields is how many fields the dropped record had, set against the number a record
    // needs.
    if (scan.cutShortLine)
        report.problems.push_back({scan.cutShortLine,
                                   QStringLiteral("最后一道题不完整：只有%1项，应该有%2项，程序不读它。")
                                       .arg(scan.cutShortFields)
                                       .arg(fields),
                                   QStringLiteral("the last record is cut short: it has %1 of the %2 fields a record "
                                                  "needs, so the program drops it.")
                                       .arg(scan.cutShortFields)
                                       .arg(fields)});
    // Shifting by 20 gives whole megabytes, so 16777216 bytes show as 16.
    if (in.isCutOff())
        report.problems.push_back({0, QStringLiteral("文件超过%1MB，后面的部分不会被读到。").arg(ListInput::kMaxFileBytes >> 20),
                                   QStringLiteral("the file is longer than %1 MB; only its beginning is read.")
                                       .arg(ListInput::kMaxFileBytes >> 20)});
    return report;
}

}  // namespace questionfiles
