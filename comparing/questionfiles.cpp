/*
 * Checks a teacher's question file the way the program's windows read it, and reports in Chinese
 * and English what keeps each record from being a good question. checkFile opens the file through
 * ListInput and keeps the first QuestionTable::kCapacity records from readQuestions. It only
 * counts the records past that. Each kept record goes to checkRecord, which picks the sorting,
 * colouring or flipping check by File kind, and every finding lands in one Report as a problem or
 * a note. checkPlace adds to a Report which folder and file name the program would actually read.
 */
#include "comparing/questionfiles.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <numeric>

#include "comparing/cardquestion.h"
#include "platform/programfiles.h"
#include "platform/services.h"

namespace questionfiles {

namespace {

// A sorting record is five numbers followed by their order key, so fieldsPerRecord gives 6 fields
// for paixu and the key sits at index kSortedNumbers.
constexpr int kSortedNumbers = 5;

// The flipping tasks in English, for the checker's second line.
const char* const kTaskNames[cards::kTasks] = {
    "the largest two-digit number",
    "the smallest two-digit number",
    "the number whose tens and ones digits are the same",
    "the three-digit number",
    "the one-digit number",
    "the number whose ones digit is 5",
    "the number whose tens digit is 2",
    "the number with tens digit 7 and ones digit 8",
    "the number whose ones digit is 0",
};

QString n(int value) { return QString::number(value); }

// "1 card is", "5 cards are".
QString cardsAre(int count) { return count == 1 ? QStringLiteral("1 card is") : n(count) + QStringLiteral(" cards are"); }

// Each record-level problem carries the record's own line, so the teacher is pointed to where that
// record begins.
Problem problem(const QuestionRecord& record, const QString& chinese, const QString& english) {
    return {record.line, chinese, english};
}

// Whether `digits` hold each of 1..count exactly once.
bool isPermutation(const std::vector<int>& digits, int count) {
    // Compares a sorted copy with 1..count, so a repeated digit, a missing one, an out-of-range
    // digit or a key of the wrong length all fail: with count 3, {3,1,2} passes and {1,1,3} does
    // not.
    std::vector<int> sorted = digits;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> wanted(static_cast<std::size_t>(count));
    std::iota(wanted.begin(), wanted.end(), 1);
    return sorted == wanted;
}

// Reports each of the first five fields that is not a number, then checks the order key; the order
// itself is judged only when the key is a full permutation and all five numbers were read.
void checkSorting(const QuestionRecord& record, std::vector<Problem>& out) {
    std::vector<double> numbers;
    for (int k = 0; k < kSortedNumbers; ++k) {
        const QuestionValue& value = record.fields[static_cast<std::size_t>(k)];
        if (const std::optional<double> number = value.number()) {
            numbers.push_back(*number);
        } else {
            // k + 1 turns the zero-based index into the position the teacher counts, number 1 to
            // number 5.
            out.push_back(problem(record, QStringLiteral("第%1个数“%2”不是数。").arg(k + 1).arg(value.shown()),
                                  QStringLiteral("number %1, \"%2\", is not a number.").arg(k + 1).arg(value.shown())));
        }
    }
    const QString key = record.fields[kSortedNumbers].shown();
    // places[i] is the place the key gives the i-th number; the pair loop below expects a smaller
    // place never to hold a larger number.
    const std::vector<int> places = keyDigits(record.fields[kSortedNumbers].text, kSortedNumbers);
    if (!isPermutation(places, kSortedNumbers)) {
        out.push_back(problem(record,
                              QStringLiteral("顺序码“%1”应该把1到5这五个数字各用一次，这道题做不完。").arg(key),
                              QStringLiteral("the order key \"%1\" must use each of the digits 1 to 5 once; as it is, "
                                             "the question can never be finished.").arg(key)));
        // Stopping here matters: the pair loop indexes places up to kSortedNumbers - 1, and a key
        // that failed the permutation test may be shorter than that.
        return;
    }
    // A non-numeric field was already reported above; with fewer than five values the order cannot
    // be judged, so nothing more is said.
    if (static_cast<int>(numbers.size()) != kSortedNumbers)
        return;
    // The first inverted pair ends the check with one message carrying the right key. Example:
    // numbers 3, 1, 2, 5, 4 with key 12345; i = 0, j = 1 has places 1 < 2 but 3 > 1, so the
    // message suggests "31254". Equal numbers never count as inverted, since the test is a strict
    // >.
    for (int i = 0; i < kSortedNumbers; ++i)
        for (int j = 0; j < kSortedNumbers; ++j)
            if (places[i] < places[j] && numbers[i] > numbers[j]) {
                const QString right = sortingKey(numbers);
                out.push_back(problem(
                    record, QStringLiteral("顺序码%1没有把这五个数从小到大排好，应该是%2。").arg(key, right),
                    QStringLiteral("the order key %1 does not put the five numbers in order from small to large; "
                                   "it should be %2.").arg(key, right)));
                return;
            }
}

// Card 1 is the threshold, the other cards are counted against it by cards::greaterThanFirst, and
// the field after the cards must give exactly that count.
void checkColouring(const QuestionRecord& record, std::vector<Problem>& out) {
    const std::span<const QuestionValue> cardValues(record.fields.data(), cards::kCount);
    const QuestionValue& first = cardValues[0];
    // Without a numeric card 1 there is nothing to compare against, so the later checks would mean
    // nothing and the function returns.
    if (!first.number()) {
        out.push_back(problem(
            record, QStringLiteral("第1张牌“%1”不是数，没有牌能涂色，这道题做不完。").arg(first.shown()),
            QStringLiteral("card 1, \"%1\", is not a number, so no card can be coloured and the question can "
                           "never be finished.").arg(first.shown())));
        return;
    }
    // Starts at card 2 because card 1 was handled above; a non-numeric card is reported but the
    // check goes on.
    for (int k = 2; k <= cards::kCount; ++k) {
        const QuestionValue& card = cardValues[static_cast<std::size_t>(k - 1)];
        if (!card.number())
            out.push_back(problem(record, QStringLiteral("第%1张牌“%2”不是数，点它不算。").arg(k).arg(card.shown()),
                                  QStringLiteral("card %1, \"%2\", is not a number and never counts.")
                                      .arg(k)
                                      .arg(card.shown())));
    }
    const int greater = cards::greaterThanFirst(cardValues);
    const QuestionValue& countField = record.fields[cards::kCount];
    const std::optional<double> count = countField.number();
    const QString threshold = first.shown();
    // The count must be a whole number: "2.5" fails because 2.5 differs from its int cast 2, and a
    // non-number fails too; the message offers the counted value as the right one.
    if (!count || *count != static_cast<int>(*count)) {
        out.push_back(problem(
            record, QStringLiteral("最后一项“%1”应该是要涂色的牌数（%2），这道题做不完。").arg(countField.shown(), n(greater)),
            QStringLiteral("the last field, \"%1\", should be the number of cards to colour (%2); as it is, the "
                           "question can never be finished.").arg(countField.shown(), n(greater))));
        return;
    }
    const int wanted = static_cast<int>(*count);
    // An equal count is the only case that adds nothing. With no greater card, or a count above
    // the number of greater cards, the question never ends; a count below it praises the child
    // before all are found.
    if (greater == 0) {
        out.push_back(problem(record, QStringLiteral("没有比%1大的牌，这道题做不完。").arg(threshold),
                              QStringLiteral("no card is greater than %1, so the question can never be finished.")
                                  .arg(threshold)));
    } else if (wanted > greater) {
        // The English text reorders the placeholders so the argument list matches the Chinese:
        // count 4, threshold "5" and 3 greater cards read "the count says 4, but only 3 cards are
        // greater than 5".
        out.push_back(problem(
            record,
            QStringLiteral("要涂色的牌数写的是%1，可是比%2大的牌只有%3张，这道题做不完。").arg(n(wanted), threshold, n(greater)),
            QStringLiteral("the count says %1, but only %3 greater than %2, so the question can never be "
                           "finished.").arg(n(wanted), threshold, cardsAre(greater))));
    } else if (wanted < greater) {
        out.push_back(problem(
            record,
            QStringLiteral("要涂色的牌数写的是%1，可是比%2大的牌有%3张，还没找完就表扬了。").arg(n(wanted), threshold, n(greater)),
            QStringLiteral("the count says %1, but %3 greater than %2, so the praise comes before all of "
                           "them are found.").arg(n(wanted), threshold, cardsAre(greater))));
    }
}

// Plays the flipping question through. Tasks are taken in order, 1 to cards::kTasks. For each one,
// the card the task code names must be the only card still lying that answers it, and that card is
// then removed before the next task.
void checkFlipping(const QuestionRecord& record, std::vector<Problem>& out) {
    const QString code = record.fields[cards::kCount].shown();
    const std::vector<int> tasks = keyDigits(record.fields[cards::kCount].text, cards::kCount);
    if (!isPermutation(tasks, cards::kCount)) {
        out.push_back(problem(record,
                              QStringLiteral("任务码“%1”应该把1到9这九个数字各用一次，这道题做不完。").arg(code),
                              QStringLiteral("the task code \"%1\" must use each of the digits 1 to 9 once; as it "
                                             "is, the question can never be finished.").arg(code)));
        return;
    }
    // lying and lyingCards run in parallel: lying[i] is the value of the card numbered
    // lyingCards[i], and a non-number is an empty optional.
    std::vector<std::optional<double>> lying;
    std::vector<int> lyingCards;
    for (int k = 1; k <= cards::kCount; ++k) {
        lying.push_back(record.fields[static_cast<std::size_t>(k - 1)].number());
        lyingCards.push_back(k);
    }
    auto shown = [&](int k) { return record.fields[static_cast<std::size_t>(k - 1)].shown(); };
    for (int task = 1; task <= cards::kTasks; ++task) {
        // The card for a task is the 1-based position in the code holding the task's digit: with a
        // code starting "31", task 3 names card 1 and task 1 names card 2.
        const int named = static_cast<int>(std::find(tasks.begin(), tasks.end(), task) - tasks.begin()) + 1;
        std::vector<int> answering;
        // answersTask also receives every still-lying value, so a task's answer can depend on
        // which cards remain; answering collects card numbers, not indexes.
        for (std::size_t i = 0; i < lyingCards.size(); ++i)
            if (cards::answersTask(task, lying[i], lying))
                answering.push_back(lyingCards[i]);
        const QString zhTask = QStringLiteral("第%1个任务“%2”：").arg(task).arg(cards::taskText(task));
        const QString enTask = QStringLiteral("task %1 (%2): ").arg(task).arg(QString::fromUtf8(kTaskNames[task - 1]));
        // When the named card does not answer, the message points to the first card that does, if
        // any. The check then stops, because which cards would remain for later tasks is no longer
        // settled.
        const bool namedAnswers = std::find(answering.begin(), answering.end(), named) != answering.end();
        if (!namedAnswers) {
            QString zh = zhTask + QStringLiteral("任务码指的是第%1张牌%2，可它不符合").arg(n(named), shown(named));
            QString en = enTask + QStringLiteral("the code names card %1, %2, which does not answer it")
                                      .arg(n(named), shown(named));
            if (answering.empty()) {
                zh += QStringLiteral("，也没有别的牌符合。");
                en += QStringLiteral(", and no other card does.");
            } else {
                zh += QStringLiteral("；符合的是第%1张牌%2。").arg(n(answering[0]), shown(answering[0]));
                en += QStringLiteral("; card %1, %2, does.").arg(n(answering[0]), shown(answering[0]));
            }
            out.push_back(problem(record, zh, en));
            return;
        }
        // The named card answers but so does another; other is the first answering card that is
        // not the named one.
        if (answering.size() > 1) {
            const int other = answering[0] == named ? answering[1] : answering[0];
            out.push_back(problem(
                record, zhTask + QStringLiteral("第%1张牌%2也符合，孩子分不清该点哪张。").arg(n(other), shown(other)),
                enTask + QStringLiteral("card %1, %2, answers it as well, so the child cannot tell which card is "
                                        "meant.")
                             .arg(n(other), shown(other))));
            return;
        }
        // named is always found here, since it is in answering and answering is built from
        // lyingCards; erasing the same index from both vectors keeps them paired.
        const auto at = std::find(lyingCards.begin(), lyingCards.end(), named) - lyingCards.begin();
        lyingCards.erase(lyingCards.begin() + at);
        lying.erase(lying.begin() + at);
    }
}

}  // namespace

QString fileName(File kind) {
    switch (kind) {
    case File::Paixu: return QStringLiteral("paixu.txt");
    case File::Findnum: return QStringLiteral("findnum.txt");
    case File::Comp4: return QStringLiteral("comp4.txt");
    }
    return {};
}

// Colouring and flipping records are both cards::kCount cards plus one field: the count for
// colouring, the task code for flipping.
int fieldsPerRecord(File kind) { return kind == File::Paixu ? kSortedNumbers + 1 : cards::kCount + 1; }

// Compares the lower-cased file name with each program name, either exactly or by the name without
// ".txt" as a prefix, and the first match wins. "Paixu-Class2.TXT" becomes "paixu-class2.txt",
// which starts with "paixu".
std::optional<File> kindOfFile(const QString& path) {
    const QString name = QFileInfo(path).fileName().toLower();
    for (File kind : {File::Paixu, File::Findnum, File::Comp4}) {
        const QString own = fileName(kind);
        if (name == own || name.startsWith(own.chopped(4)))
            return kind;
    }
    return std::nullopt;
}

// Sorts indexes by value, stably so that equal numbers keep their left-to-right order. It then
// writes at each original position its 1-based rank as a digit. For 3, 1, 2, 5, 4 the sorted
// indexes are 1, 2, 0, 4, 3, giving "31254".
QString sortingKey(const std::vector<double>& numbers) {
    std::vector<std::size_t> order(numbers.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return numbers[a] < numbers[b]; });
    QString key(static_cast<qsizetype>(numbers.size()), QLatin1Char('0'));
    for (std::size_t place = 0; place < order.size(); ++place)
        key[static_cast<qsizetype>(order[place])] = QChar(u'1' + static_cast<char16_t>(place));
    return key;
}

// A record with the wrong field count yields no problems here; the checks read fields at fixed
// positions, and this guard keeps those positions in range.
std::vector<Problem> checkRecord(File kind, const QuestionRecord& record) {
    std::vector<Problem> out;
    if (static_cast<int>(record.fields.size()) != fieldsPerRecord(kind))
        return out;
    switch (kind) {
    case File::Paixu: checkSorting(record, out); break;
    case File::Findnum: checkColouring(record, out); break;
    case File::Comp4: checkFlipping(record, out); break;
    }
    return out;
}

QString counted(int count, const char* one, const char* many) {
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
    // UTF-16 without a byte order mark gets its own advice; any other unreadable encoding gets the
    // general message.
    case ListInput::Status::WrongEncoding:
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
    // Plain UTF-8, and any encoding not listed here, gives no note.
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
    // Only the records kept in scan are searched; 0 means none of them has a full-width digit.
    for (const QuestionRecord& record : scan.records)
        for (const QuestionValue& value : record.fields)
            if (hasFullWidthDigits(value.text))
                return record.line;
    return 0;
}

}  // namespace

// Adds its findings in a fixed order. First come encoding and bad bytes. Then records are read up
// to the table's capacity and the rest counted. After that come the file-wide notes, the
// per-record checks, the over-capacity message, a cut-short last record and a cut-off file.
Report checkFile(File kind, const QString& path) {
    Report report;
    ListInput in;
    // The status is stored even when opening fails, so the caller can pick its message from it.
    const bool read = in.open(path);
    report.status = in.status();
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
    // Reads the rest in pieces of kPiece records until a piece comes back short, and reads nothing
    // if the first scan already ended on a partial record. Each piece's cut-short fields replace
    // the earlier ones, so a partial final record is reported wherever it falls. If exactly kPiece
    // records remain, one more read returns none and ends the loop.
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
    // A file whose only content is a partial record is not called empty; the cut-short message
    // below covers it.
    if (scan.records.empty() && !scan.cutShortLine)
        report.problems.push_back({0, QStringLiteral("文件里没有题目。"), QStringLiteral("the file holds no questions.")});

    // Full-width digits and commas are read as plain ones; the teacher hears
    // of it once, at the first line that has one.
    const int digitLine = firstFullWidthDigitLine(scan);
    const int commaLine = in.fullWidthCommaLine();
    if (digitLine || commaLine) {
        const int line = digitLine && commaLine ? std::min(digitLine, commaLine) : std::max(digitLine, commaLine);
        report.notes.push_back({line,
                                QStringLiteral("全角数字（０到９）按数字读，全角逗号“，”按逗号读，从这一行起。"),
                                QStringLiteral("full-width digits (０ to ９) are read as digits and the full-width "
                                               "comma \"，\" as a comma, from this line on.")});
    }

    // Only the first record that starts mid-line is reported, since one misplaced field shifts
    // each record after it too.
    bool toldMidLine = false;
    for (const QuestionRecord& record : scan.records) {
        if (record.startsMidLine && !toldMidLine) {
            toldMidLine = true;
            report.problems.push_back(problem(
                record, QStringLiteral("这道题从一行的中间开始：前面那道题的数多了或少了。"),
                QStringLiteral("this record starts in the middle of a line: the record before it has a field too "
                               "many or too few.")));
        }
        // good counts kept records that checkRecord finds nothing wrong with; a mid-line start
        // alone does not take a record out of it.
        std::vector<Problem> found = checkRecord(kind, record);
        if (found.empty())
            ++report.good;
        report.problems.insert(report.problems.end(), found.begin(), found.end());
    }
    // One message for all the records past the table, at the first of them.
    const int first = QuestionTable::kCapacity + 1;
    const int last = report.records;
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
    // cutShortLine is 0 when the last record was complete, so the line number doubles as the test.
    if (scan.cutShortLine)
        report.problems.push_back({scan.cutShortLine,
                                   QStringLiteral("最后一道题不完整：只有%1项，应该有%2项，程序不读它。")
                                       .arg(scan.cutShortFields)
                                       .arg(fields),
                                   QStringLiteral("the last record is cut short: it has %1 of the %2 fields a record "
                                                  "needs, so the program drops it.")
                                       .arg(scan.cutShortFields)
                                       .arg(fields)});
    // kMaxFileBytes >> 20 turns bytes into whole megabytes, rounding down.
    if (in.isCutOff())
        report.problems.push_back({0, QStringLiteral("文件超过%1MB，后面的部分不会被读到。").arg(ListInput::kMaxFileBytes >> 20),
                                   QStringLiteral("the file is longer than %1 MB; only its beginning is read.")
                                       .arg(ListInput::kMaxFileBytes >> 20)});
    return report;
}

namespace {

// The window that reads a file, as a teacher finds it from the main menu.
QString windowChinese(File kind) {
    switch (kind) {
    case File::Paixu: return QStringLiteral("“数的比较”里的“多个数排序”");
    case File::Findnum: return QStringLiteral("“找数”里的“涂色”");
    case File::Comp4: return QStringLiteral("“找数”里的“翻牌”");
    }
    return {};
}

QString windowEnglish(File kind) {
    switch (kind) {
    case File::Paixu: return QStringLiteral("sorting (数的比较 → 多个数排序)");
    case File::Findnum: return QStringLiteral("colouring (找数 → 涂色)");
    case File::Comp4: return QStringLiteral("card flipping (找数 → 翻牌)");
    }
    return {};
}

// A path as a teacher writes it, with "~" for her home folder.
QString shownPath(const QString& path) {
    // Requiring the slash after home keeps a sibling such as "/home/ann2" from being shortened
    // when home is "/home/ann"; a matching path keeps its slash after "~".
    const QString home = QDir::homePath();
    if (path.startsWith(home + QLatin1Char('/')))
        return QLatin1Char('~') + path.mid(home.size());
    return path;
}

QString canonicalFolder(const QString& folder) {
    // canonicalFilePath is empty for a folder that does not exist; the cleaned absolute path lets
    // such a folder still be compared.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QDir(folder).absolutePath()) : canonical;
}

}  // namespace

void checkPlace(File kind, const QString& path, Report& report) {
    const QString name = fileName(kind);
    const QFileInfo info(path);
    const QString own = programfiles::userFolder();
    const QString wanted = shownPath(own + QLatin1Char('/') + name);
    report.notes.push_back({0, QStringLiteral("这是%1的题目文件。").arg(windowChinese(kind)),
                            QStringLiteral("this is a question file of %1.").arg(windowEnglish(kind))});

    const QString folder = canonicalFolder(info.absolutePath());
    const bool inOwn = folder == canonicalFolder(own);
    const bool inProgram = folder == canonicalFolder(services().programFolder);
    // Only the user folder or the program folder counts, and the name must equal the program's
    // name apart from letter case; otherwise the teacher is told where to save.
    if ((!inOwn && !inProgram) || info.fileName().compare(name, Qt::CaseInsensitive) != 0) {
        report.notes.push_back({0, QStringLiteral("程序只读%1：要让孩子做这些题，把文件存成这个名字（大小写不限）。").arg(wanted),
                                QStringLiteral("the program reads only %1: to give these questions to the class, save "
                                               "the file under that name (in any letter case).").arg(wanted)});
        return;
    }
    // The first entry of sameNameIn is taken as the file the program reads; it is compared by
    // exact file name, so another case variant listed first makes this file lose.
    const QStringList same = programfiles::sameNameIn(info.absolutePath(), name);
    const QString winner = same.value(0);
    const bool isWinner = QFileInfo(winner).fileName() == info.fileName();
    if (!isWinner) {
        const QString other = QFileInfo(winner).fileName();
        report.problems.push_back(
            {0,
             QStringLiteral("同一个文件夹里还有%1，程序读那个文件，不读这个：名字完全一样的优先。请只留一个。").arg(other),
             QStringLiteral("this folder also holds %1, and the program reads that file, not this one: the exact name "
                            "wins. Keep only one of them.").arg(other)});
        return;
    }
    // A file in the program folder gives way to a copy in the user folder; when both are the same
    // folder, inOwn is true and this is skipped.
    if (inProgram && !inOwn) {
        const QStringList ownCopies = programfiles::sameNameIn(own, name);
        if (!ownCopies.isEmpty()) {
            const QString mine = shownPath(ownCopies.first());
            report.notes.push_back({0, QStringLiteral("程序读的是%1，不是这个文件。").arg(mine),
                                    QStringLiteral("the program reads %1 in place of this file.").arg(mine)});
            return;
        }
    }
    QString zh = QStringLiteral("程序读这个文件。");
    QString en = QStringLiteral("the program reads this file.");
    // With several case variants in the folder, the note lists the others and says why this one
    // wins: an exact name, or its name comes first.
    if (same.size() > 1) {
        QStringList others;
        for (const QString& p : same.mid(1))
            others << QFileInfo(p).fileName();
        const bool exact = info.fileName() == name;
        zh = QStringLiteral("同一个文件夹里还有%1，程序读的是这个文件（%2）。")
                 .arg(others.join(QStringLiteral("、")),
                      exact ? QStringLiteral("名字完全一样的优先") : QStringLiteral("它的名字排在前面"));
        en = QStringLiteral("this folder also holds %1; the program reads this file (%2).")
                 .arg(others.join(QStringLiteral(", ")),
                      exact ? QStringLiteral("the exact name wins") : QStringLiteral("its name comes first"));
    }
    report.notes.push_back({0, zh, en});
}

}  // namespace questionfiles

namespace questionfiles {

QString noQuestionsText(File kind, ListInput::Status status) {
    // Missing breaks to the final return, which also serves any status not listed; each text has a
    // line break so it fills the label's two lines.
    switch (status) {
    case ListInput::Status::Read: return QStringLiteral("题目文件 %1 里\n没有题目").arg(fileName(kind));
    case ListInput::Status::Missing: break;
    case ListInput::Status::Unreadable: return QStringLiteral("打不开题目文件\n%1").arg(fileName(kind));
    case ListInput::Status::WrongEncoding: return QStringLiteral("题目文件 %1\n编码不对").arg(fileName(kind));
    }
    return QStringLiteral("找不到题目文件\n%1").arg(fileName(kind));
}

}  // namespace questionfiles
