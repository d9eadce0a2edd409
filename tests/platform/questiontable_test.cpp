/*
 * Tests the reading of question files. ListInput turns bytes into comma-separated fields, handling
 * quotes, byte order marks and encodings, the full-width comma, line numbers, long fields and a
 * file size limit. readQuestions groups those fields into records of kFields fields up to a limit,
 * and reports where a record was cut short. QuestionTable opens a file and draws 1-based record
 * indices from a Random source. Fuzz tests run a corpus of damaged files, generated files whose
 * complete records are known, and random or hostile bytes.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

#include "harness.h"
#include "questions/listinput.h"
#include "questions/questiontable.h"
#include "questions/random.h"

namespace {

// Six fields per record, the sixth being the key, as "12345" in records().
constexpr int kFields = 6;

// Reads from memory through openText, so no file is needed; the limit defaults to the table's
// capacity, which the tests expect to be 50.
QuestionScan scanText(const QByteArray& text, int limit = QuestionTable::kCapacity) {
    ListInput in;
    in.openText(text);
    return readQuestions(in, kFields, limit);
}

QStringList texts(const QuestionRecord& record) {
    QStringList out;
    for (const QuestionValue& v : record.fields)
        out << v.text;
    return out;
}

// Record r is "r,2,3,4,5,12345" on line r, so its first field tells which record it is; records(2)
// is "1,2,3,4,5,12345\n2,2,3,4,5,12345\n".
QByteArray records(int count) {
    QByteArray text;
    for (int r = 1; r <= count; ++r)
        text += QByteArray::number(r) + ",2,3,4,5,12345\n";
    return text;
}

QString corpus(const char* name) {
    // SUANYUAN_SOURCE_DIR must be a string literal so that it joins the following literal at
    // compile time.
    return QStringLiteral(SUANYUAN_SOURCE_DIR "/tests/platform/questionfiles/") + QString::fromUtf8(name);
}

}  // namespace

TEST(ListInput, QuotesNeverSwallowMoreThanTheirLine) {
    ListInput in;
    // The junk after the closing quote of "a, b" is dropped up to the comma, and the quote opened
    // before "open, 7" never closes, yet the field ends with its line, so 8, the empty quoted
    // field and 9 still come out as fields.
    in.openText("\"a, b\"junk ,\"open, 7\n8,\"\",9");
    QStringList fields;
    while (!in.atEnd())
        fields << in.readField();
    EXPECT_EQ(fields, (QStringList{"a, b", "open, 7", "8", "", "9"}));
}

TEST(ListInput, ByteOrderMarkLongFieldsAndLineNumbers) {
    ListInput in;
    in.openText("\xEF\xBB\xBF" "12,x\r\n\r3," + QByteArray(3 * 1024 * 1024, '7') + "\n4");
    EXPECT_EQ(in.readField(), QString("12"));
    EXPECT_EQ(in.readField(), QString("x"));
    EXPECT_FALSE(in.skipToNextField());
    EXPECT_EQ(in.line(), 3);
    EXPECT_TRUE(in.atLineStart());
    EXPECT_EQ(in.readField(), QString("3"));
    EXPECT_FALSE(in.atLineStart());
    EXPECT_EQ(in.readField(), QString(ListInput::kMaxFieldChars, '7'));
    EXPECT_EQ(in.line(), 4);
    EXPECT_EQ(in.readField(), QString("4"));
    EXPECT_TRUE(in.atEnd());
}

// The bytes of a file become text by its byte order mark, else as UTF-8
// when they are UTF-8, else as GB18030; the full-width comma ends a field
// outside quotes and belongs to a quoted one.
TEST(ListInput, EncodingsAndTheFullWidthComma) {
    using E = ListInput::Encoding;
    struct Case { QByteArray bytes; E encoding; bool read; QStringList fields; };
    // Unmarked valid UTF-8 is Utf8, and a full-width comma inside quotes stays while one outside
    // splits. With a UTF-8 mark, an invalid 0xFF becomes U+FFFD. UTF-16 is read by its mark; bytes
    // that are not UTF-8 fall back to GB18030. A lone 0xFF, valid in neither, is refused as
    // Unknown, and unmarked NULs in UTF-16 positions are refused too. A single NUL in UTF-8 text
    // stays in its field.
    const Case cases[] = {
        {"12,\"a\xEF\xBC\x8C b\"\xEF\xBC\x8C" "7", E::Utf8, true, {"12", "a\uFF0C b", "7"}},
        {"\xEF\xBB\xBF" "1\xEF\xBC\x8C" "2", E::Utf8WithMark, true, {"1", "2"}},
        {"\xEF\xBB\xBF" "1,\xFF", E::Utf8WithMark, true, {"1", "\uFFFD"}},
        {QByteArray("\xFF\xFE" "1\0,\0\x94\x4E", 8), E::Utf16LE, true, {"1", "\u4E94"}},
        {QByteArray("\xFE\xFF\0" "1\xFF\x0C\0" "2", 8), E::Utf16BE, true, {"1", "2"}},
        {"\xCE\xE5,\xA3\xB1", E::Gb18030, true, {"\u4E94", "\uFF11"}},
        {"1,\xFF", E::Unknown, false, {}},
        {QByteArray("1\0,\0" "2\0", 6), E::Utf16WithoutMark, false, {}},
        {QByteArray("1,2\0,3", 6), E::Utf8, true, {"1", QString::fromUtf8("2\0", 2), "3"}},
    };
    for (const Case& c : cases) {
        ListInput in;
        in.openText(c.bytes);
        EXPECT_EQ(in.encoding(), c.encoding) << c.bytes.toHex().constData();
        EXPECT_EQ(in.status(), c.read ? ListInput::Status::Read : ListInput::Status::WrongEncoding);
        QStringList fields;
        while (!in.atEnd())
            fields << in.readField();
        EXPECT_EQ(fields, c.fields) << c.bytes.toHex().constData();
    }
    ListInput in;
    in.openText("1,2\n3\xEF\xBC\x8C" "4");
    while (!in.atEnd())
        in.readField();
    EXPECT_EQ(in.fullWidthCommaLine(), 2);
}

TEST(ListInput, OnlyOrdinaryFilesAreRead) {
    ListInput in;
    // A folder and a device file are refused; an empty ordinary file opens and is at its end at
    // once.
    EXPECT_FALSE(in.open(QDir::tempPath()));
    EXPECT_FALSE(in.open("/dev/zero"));
    EXPECT_TRUE(in.open(corpus("empty.txt")));
    EXPECT_TRUE(in.atEnd());
}

// A file is read in pieces up to the limit: fields across the pieces' borders
// arrive whole, and what lies past the limit is never read.
TEST(ListInput, LongFilesAreReadWholeUpToTheLimit) {
    QTemporaryDir dir;
    const auto write = [&](const QString& name, const QByteArray& text) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return f.fileName();
    };
    // Blanks put "12345" across the first 64 kB border.
    const QByteArray padded = QByteArray(64 * 1024 - 2, ' ') + "12345," + QByteArray(200 * 1024, ' ') + "6789";
    ListInput in;
    ASSERT_TRUE(in.open(write("padded.txt", padded)));
    EXPECT_FALSE(in.isCutOff());
    EXPECT_EQ(in.readField(), QString("12345"));
    EXPECT_EQ(in.readField(), QString("6789"));
    EXPECT_TRUE(in.atEnd());

    const qsizetype limit = ListInput::kMaxFileBytes;
    // Exactly kMaxFileBytes bytes, so nothing is cut off; adding "8" makes one byte too many,
    // isCutOff turns true, and the "8" never arrives: the next field is empty and the input ends.
    QByteArray atLimit = QByteArray(limit - 2, ' ') + "7,";
    ASSERT_TRUE(in.open(write("limit.txt", atLimit)));
    EXPECT_FALSE(in.isCutOff());
    EXPECT_EQ(in.readField(), QString("7"));
    ASSERT_TRUE(in.open(write("beyond.txt", atLimit + "8")));
    EXPECT_TRUE(in.isCutOff());
    EXPECT_EQ(in.readField(), QString("7"));
    EXPECT_EQ(in.readField(), QString());
    EXPECT_TRUE(in.atEnd());
}

TEST(QuestionTable, FiftyRecordsAtMostAndTheRestIgnored) {
    const QuestionScan scan = scanText(records(53));
    // Records 51 to 53 are whole, so dropping them is no cut-short record and cutShortLine stays
    // 0.
    ASSERT_EQ(scan.records.size(), 50u);
    EXPECT_EQ(scan.records.back().fields[0].text, QString("50"));
    EXPECT_EQ(scan.records.back().line, 50);
    EXPECT_EQ(scan.cutShortLine, 0);
}

TEST(QuestionTable, ARecordCutShortIsDroppedAndBlankEndsAreNoRecord) {
    struct Case { QByteArray text; std::size_t records; int cutShortLine, cutShortFields; };
    // cutShortLine is the line where the unfinished record began, 0 when there is none, and
    // cutShortFields counts its fields. "7,8,9,10,11," gives 5, since its trailing empty field at
    // the end is not counted. A line end separates fields like a comma, except that after a comma
    // it ends an empty field, so "1,2,3,\n" holds four fields.
    const Case cases[] = {
        {records(2) + "7,8,9", 2, 3, 3},
        {records(2) + "7,8,9,10,11,", 2, 3, 5},
        {records(2) + "  \n\r\n\t\n\n", 2, 0, 0},
        {records(2).chopped(1), 2, 0, 0},  // no line end after the last key
        {"1,2,3\n4,5,12345", 1, 0, 0},     // line ends carry no meaning
        {"1,2,3,\n4,5,12345", 1, 2, 1},    // but end an empty field
        {"\n\n" + records(1), 1, 0, 0},
        {"", 0, 0, 0},
        {"1", 0, 1, 1},
    };
    for (const Case& c : cases) {
        const QuestionScan scan = scanText(c.text);
        EXPECT_EQ(scan.records.size(), c.records) << c.text.constData();
        EXPECT_EQ(scan.cutShortLine, c.cutShortLine) << c.text.constData();
        EXPECT_EQ(scan.cutShortFields, c.cutShortFields) << c.text.constData();
    }
    EXPECT_EQ(texts(scanText("1,2,3\n4,5,12345").records[0]), (QStringList{"1", "2", "3", "4", "5", "12345"}));
    EXPECT_EQ(texts(scanText("1,2,3,\n4,5,12345").records[0]), (QStringList{"1", "2", "3", "", "4", "5"}));
}

TEST(QuestionTable, KeyDigitsOneCharacterEach) {
    struct Case { const char* key; std::vector<int> digits; };
    // One character per digit: a letter or blank gives 0, a short key is padded with 0, characters
    // past five are ignored, and full-width digits count as their values.
    const Case cases[] = {
        {"41325", {4, 1, 3, 2, 5}}, {"413", {4, 1, 3, 0, 0}}, {"4a3 5", {4, 0, 3, 0, 5}},
        {"4132567", {4, 1, 3, 2, 5}}, {"", {0, 0, 0, 0, 0}}, {"４1325", {4, 1, 3, 2, 5}}, {"４１３２５", {4, 1, 3, 2, 5}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keyDigits(QString::fromUtf8(c.key), 5), c.digits) << c.key;
}

TEST(QuestionTable, ValuesShowNumbersPlainAndQuotedTextAsWritten) {
    // Unquoted numeric text shows as its number, so "007" shows as "7"; quoted text shows as
    // written but still has the number 7, and text that is no number has none.
    EXPECT_EQ((QuestionValue{"007", false}.shown()), QString("7"));
    EXPECT_EQ((QuestionValue{"007", true}.shown()), QString("007"));
    EXPECT_EQ((QuestionValue{"007", true}.number()), 7.0);
    EXPECT_EQ((QuestionValue{"x7", false}.shown()), QString("x7"));
    EXPECT_FALSE((QuestionValue{"x7", false}.number()).has_value());
}

TEST(QuestionTable, DrawsEveryRecordFromOneToN) {
    QTemporaryDir dir;
    QFile file(dir.filePath("paixu.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(records(50));
    file.close();
    QuestionTable table(kFields);
    ASSERT_TRUE(table.open(file.fileName()));
    EXPECT_EQ(table.count(), 50);
    // The three scripted values draw the first record, the last, and again the last, showing that
    // indices run from 1 to count; record(50) is the last record, whose first field is "50".
    ScriptedRandom random({0.0, rndFor(50, 50, 1), 0.999999});
    EXPECT_EQ(table.drawIndex(random), 1);
    EXPECT_EQ(table.drawIndex(random), 50);
    EXPECT_EQ(table.record(table.drawIndex(random)).fields[0].text, QString("50"));
    QuestionTable missing(kFields);
    // A table whose file is missing holds no records and draws 0, which is no valid index.
    EXPECT_FALSE(missing.open(dir.filePath("none.txt")));
    EXPECT_EQ(missing.count(), 0);
    EXPECT_EQ(missing.drawIndex(random), 0);
}

// The corpus of damaged files in the repository, with what the reader makes
// of each.
TEST(QuestionTableFuzz, TheCorpusOfDamagedFiles) {
    struct Case { const char* file; int records; };
    const Case cases[] = {{"empty.txt", 0}, {"blanks.txt", 0}, {"nuls.txt", 1}, {"commas.txt", 3},
                          {"quotes.txt", 2}, {"mixed.txt", 4}};
    for (const Case& c : cases) {
        QuestionTable table(kFields);
        ASSERT_TRUE(table.open(corpus(c.file))) << c.file;
        EXPECT_EQ(table.count(), c.records) << c.file;
    }
    ListInput in;
    ASSERT_TRUE(in.open(corpus("quotes.txt")));
    // Reading the files directly with limit 50 shows the fields themselves, a record's starting
    // line, and the line and field count of the record cut short.
    const QuestionScan quotes = readQuestions(in, kFields, 50);
    EXPECT_EQ(texts(quotes.records[0]), (QStringList{"1,2,3", "4", "5", "", "7", "12345"}));
    EXPECT_EQ(texts(quotes.records[1]), (QStringList{"", "23", "5", "17", "9", "30"}));
    EXPECT_EQ(quotes.cutShortLine, 4);
    ASSERT_TRUE(in.open(corpus("mixed.txt")));
    const QuestionScan mixed = readQuestions(in, kFields, 50);
    EXPECT_EQ(texts(mixed.records[0]), (QStringList{"23", "5", "17", "9", "30", "41325"}));
    EXPECT_EQ(mixed.records[2].line, 3);
    EXPECT_EQ(mixed.cutShortLine, 5);
    EXPECT_EQ(mixed.cutShortFields, 2);
}

// Generated files: complete records with random fields, blanks, quotes and
// line breaks, then a record cut short and a tail of blank lines. Exactly the
// complete records come back, field for field, fifty at most.
TEST(QuestionTableFuzz, GeneratedFilesYieldExactlyTheirCompleteRecords) {
    // A fixed seed makes every run build the same 300 files, so a failure repeats with the same
    // text.
    std::mt19937 engine(20240917u);
    auto pick = [&](int n) { return static_cast<int>(engine() % static_cast<unsigned>(n)); };
    const QByteArray plain = "0123456789abcxyz.-+ ";
    for (int round = 0; round < 300; ++round) {
        // Up to 59 complete records, so some rounds pass the limit of 50; the last record gets up
        // to five fields, never a full six, so it is always cut short.
        const int complete = pick(60);
        const int tail = pick(kFields);
        QByteArray text;
        std::vector<QStringList> wanted;
        for (int r = 0; r < complete + 1; ++r) {
            QStringList fields;
            const int count = r < complete ? kFields : tail;
            for (int k = 0; k < count; ++k) {
                QByteArray field;
                // Up to seven characters are taken; the trimming leaves the wanted text with no
                // outer blanks, which the test expects back for plain and quoted fields alike.
                for (int i = pick(8); i > 0; --i)
                    field += plain[pick(plain.size())];
                field = field.trimmed();
                // A record begins and ends with a field that is there: an
                // empty one there would be a blank line.
                if (field.isEmpty() && (k == 0 || k + 1 == kFields))
                    field = "1";
                const bool quoted = pick(4) == 0;
                // Up to two blanks lead each field; the last field of a record, and at random one
                // field in five, gets '\n' in place of its comma, so line breaks fall inside
                // records as well.
                text += QByteArray(pick(3), ' ') + (quoted ? '"' + field + "\"," : field + ',');
                if (k + 1 == count || pick(5) == 0)
                    text.back() = '\n';
                fields << QString::fromUtf8(field);
            }
            if (r < complete)
                wanted.push_back(fields);
        }
        // Up to three blank lines and two spaces end the file; they must give no record.
        text += QByteArray(pick(4), '\n') + QByteArray(pick(3), ' ');
        const QuestionScan scan = scanText(text);
        ASSERT_EQ(scan.records.size(), std::min<std::size_t>(wanted.size(), 50)) << text.constData();
        for (std::size_t r = 0; r < scan.records.size(); ++r)
            ASSERT_EQ(texts(scan.records[r]), wanted[r]) << text.constData();
    }
}

// Random bytes and hostile shapes: the reader always finishes, never yields a
// record with a field missing, and never more than fifty.
TEST(QuestionTableFuzz, RandomAndHostileFilesNeverBreakTheReader) {
    std::mt19937 engine(7u);
    std::vector<QByteArray> files;
    // The length is given because the literal holds a NUL; even-numbered files draw from this
    // alphabet, odd-numbered ones take raw random bytes.
    const QByteArray alphabet("0123456789,\"\r\n \t\x00\xff", 18);
    for (int i = 0; i < 400; ++i) {
        QByteArray junk;
        for (int n = static_cast<int>(engine() % 400); n > 0; --n)
            junk += i % 2 ? static_cast<char>(engine()) : alphabet[static_cast<qsizetype>(engine() % alphabet.size())];
        files.push_back(junk);
    }
    // Each 3 MB file is one vast field or a run of separators; the last puts an unclosed quote
    // with 1 MB of text after 40 records.
    files.push_back(QByteArray(3 * 1024 * 1024, '9'));
    files.push_back(QByteArray(3 * 1024 * 1024, '"'));
    files.push_back(QByteArray(3 * 1024 * 1024, ','));
    files.push_back(QByteArray(3 * 1024 * 1024, '\n') + "1");
    files.push_back(records(40) + '"' + QByteArray(1024 * 1024, 'x'));
    for (const QByteArray& text : files) {
        const QuestionScan scan = scanText(text);
        ASSERT_LE(scan.records.size(), 50u);
        for (const QuestionRecord& record : scan.records) {
            ASSERT_EQ(record.fields.size(), static_cast<std::size_t>(kFields));
            for (const QuestionValue& v : record.fields)
                ASSERT_LE(v.text.toUtf8().size(), 3 * ListInput::kMaxFieldChars);
        }
    }
    // The unclosed quote adds no record to the 40; the newlines and "1" leave only one field cut
    // short; the 3 MB of commas makes empty fields, six to a record, filling all 50.
    EXPECT_EQ(scanText(files[files.size() - 1]).records.size(), 40u);
    EXPECT_EQ(scanText(files[files.size() - 2]).records.size(), 0u);
    EXPECT_EQ(scanText(files[files.size() - 3]).records.size(), 50u);
}
