/*
 * Holds the records of a question file. readQuestions pulls fixed-size records from a ListInput
 * until the limit or the end. QuestionTable opens a file through its own ListInput and keeps up to
 * kCapacity records. The free functions map full-width digits to plain ones, so numbers and keys
 * typed with a Chinese input method read as usual.
 */
#include "questions/questiontable.h"

#include <algorithm>

#include "questions/numtext.h"
#include "questions/random.h"

namespace {

bool isFullWidthDigit(QChar c) { return c >= QChar(0xFF10) && c <= QChar(0xFF19); }

}  // namespace

QString withPlainDigits(const QString& text) {
    QString out = text;
    for (QChar& c : out)
        if (isFullWidthDigit(c))
            c = QChar(u'0' + (c.unicode() - 0xFF10));
    return out;
}

bool hasFullWidthDigits(const QString& text) { return std::any_of(text.begin(), text.end(), isFullWidthDigit); }

std::optional<double> QuestionValue::number() const { return numtext::parseNumber(withPlainDigits(text)); }

QString QuestionValue::shown() const {
    // A quoted number is shown as written, so a quoted "007" keeps its zeros, while an unquoted
    // 007 shows as "7".
    if (!quoted)
        if (const std::optional<double> n = number())
            return numtext::plain(*n);
    return text;
}

QuestionScan readQuestions(ListInput& in, int fieldsPerRecord, int limit) {
    QuestionScan scan;
    scan.cutOff = in.isCutOff();
    // skipToNextField returns true when only blanks are left, which ends the scan.
    while (static_cast<int>(scan.records.size()) < limit && !in.skipToNextField()) {
        QuestionRecord record;
        record.line = in.line();
        record.startsMidLine = !in.atLineStart();
        record.fields.reserve(static_cast<std::size_t>(fieldsPerRecord));
        // The first field is there; every further one must be too. Blanks
        // and empty lines at the end of the file are no field.
        for (int k = 0; k < fieldsPerRecord; ++k) {
            // The first field needs no test, because skipToNextField has just found it.
            if (k > 0 && in.onlyBlanksLeft())
                break;
            QuestionValue value;
            value.text = in.readField();
            value.quoted = in.lastWasQuoted();
            record.fields.push_back(std::move(value));
        }
        // A short record can only come at the end of the file. It is reported but never kept, and
        // the scan stops there.
        if (static_cast<int>(record.fields.size()) < fieldsPerRecord) {
            scan.cutShortLine = record.line;
            scan.cutShortFields = static_cast<int>(record.fields.size());
            break;
        }
        scan.records.push_back(std::move(record));
    }
    return scan;
}

bool QuestionTable::open(const QString& path) {
    m_records.clear();
    const bool read = m_input.open(path);
    m_status = m_input.status();
    if (!read)
        return false;
    // The table keeps only the complete records; what the scan says of a cut-short record is
    // dropped here.
    m_records = readQuestions(m_input, m_fields, kCapacity).records;
    return true;
}

void QuestionTable::close() {
    m_input.close();
    m_records.clear();
}

int QuestionTable::drawIndex(RandomSource& random) const {
    if (m_records.empty())
        return 0;
    // draw(count, 1) is floor(rnd * count + 1), which for 50 records lies in 1..50. The clamp
    // keeps any rounding inside that range.
    return std::clamp(random.draw(count(), 1), 1, count());
}

std::vector<int> keyDigits(const QString& key, int count) {
    // A negative count gives an empty vector. Places past the end of the key stay 0.
    std::vector<int> digits(static_cast<std::size_t>(std::max(0, count)), 0);
    const QString plain = withPlainDigits(key);
    for (int k = 0; k < count && k < plain.size(); ++k) {
        const QChar c = plain.at(k);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits[static_cast<std::size_t>(k)] = c.unicode() - '0';
    }
    return digits;
}
