#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "questions/listinput.h"

class RandomSource;

// One field of a question file as the program holds it.
struct QuestionValue {
    QString text;  // as written, without its quotes
    bool quoted = false;

    // The field's number; nothing when its text is not one number. The
    // full-width digits of a Chinese input method are digits here too.
    std::optional<double> number() const;
    // What a card or a box shows: an unquoted number in plain form, any other
    // field as written.
    QString shown() const;
};

// One record of a question file: its fields in the order of the file.
struct QuestionRecord {
    std::vector<QuestionValue> fields;
    int line = 0;              // the line its first field stands on
    bool startsMidLine = false;  // its first field does not begin its line
};

// Reading a question file record by record, the same way for the program and
// for the teacher's checker.
struct QuestionScan {
    std::vector<QuestionRecord> records;  // the complete records, in file order
    // A record that the end of the file cut short: where it starts and how
    // many of its fields are there. 0 when the file ends after a record.
    int cutShortLine = 0;
    int cutShortFields = 0;
    bool cutOff = false;  // the file is longer than the reader reads
};

// Reads records of `fieldsPerRecord` fields, at most `limit` of them. Blanks
// and empty lines are skipped before each record, so the end of a file may
// hold any number of them.
QuestionScan readQuestions(ListInput& in, int fieldsPerRecord, int limit);

// The question table of a window that reads its questions from a file: up to
// fifty records, read whole when the window is shown.
class QuestionTable {
public:
    static constexpr int kCapacity = 50;

    explicit QuestionTable(int fieldsPerRecord) : m_fields(fieldsPerRecord) {}

    // Opens the file and reads its first fifty complete records; false when
    // the file cannot be read, leaving the table empty.
    bool open(const QString& path);
    void close();
    bool isOpen() const { return m_input.isOpen(); }
    // What came of the last open: read, missing, unreadable or in an
    // encoding the reader does not know.
    ListInput::Status status() const { return m_status; }

    int count() const { return static_cast<int>(m_records.size()); }
    // Record `index`, counted from 1.
    const QuestionRecord& record(int index) const { return m_records.at(static_cast<std::size_t>(index - 1)); }
    // QuestionIndex of a new question, Int(Rnd * N + 1): each record equally
    // likely; 0 when the table is empty.
    int drawIndex(RandomSource& random) const;

private:
    int m_fields;
    ListInput m_input;
    ListInput::Status m_status = ListInput::Status::Missing;
    std::vector<QuestionRecord> m_records;
};

// The digits of an order key or task code: character k by itself, read as its
// number value. A missing or non-digit character gives 0; a full-width digit
// is a digit.
std::vector<int> keyDigits(const QString& key, int count);

// The text with the full-width digits ０ to ９ of a Chinese input method
// written as the digits 0 to 9.
QString withPlainDigits(const QString& text);
// Whether the text holds any full-width digit.
bool hasFullWidthDigits(const QString& text);
