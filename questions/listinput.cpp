#include "questions/listinput.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>

#include "questions/numtext.h"

namespace {

constexpr char16_t kFullWidthComma = u'\uFF0C';

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool isLineEnd(QChar c) { return c == u'\n' || c == u'\r'; }
bool isComma(QChar c) { return c == u',' || c == kFullWidthComma; }

struct Decoded {
    QString text;
    ListInput::Encoding encoding = ListInput::Encoding::Utf8;
    bool badBytes = false;
};

QString decodeWith(QStringDecoder&& decoder, QByteArrayView bytes, bool* bad) {
    QString text = decoder(bytes);
    *bad = decoder.hasError();
    return text;
}

// Turns the bytes of a file into text. A byte order mark decides the
// encoding; without one the bytes are UTF-8 when they are valid UTF-8, else
// GB18030 when they are valid GB18030, else in no encoding the reader knows.
Decoded decode(const QByteArray& bytes) {
    using Encoding = ListInput::Encoding;
    constexpr auto kFlags = QStringConverter::Flag::Stateless;
    Decoded out;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        out.encoding = Encoding::Utf8WithMark;
        out.text = decodeWith(QStringDecoder(QStringConverter::Utf8, kFlags), QByteArrayView(bytes).sliced(3),
                              &out.badBytes);
    } else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        const bool little = bytes.startsWith("\xFF\xFE");
        out.encoding = little ? Encoding::Utf16LE : Encoding::Utf16BE;
        out.text = decodeWith(QStringDecoder(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE, kFlags),
                              QByteArrayView(bytes).sliced(2), &out.badBytes);
    } else if (bytes.size() >= 2 && bytes.count('\0') * 4 >= bytes.size()) {
        // Text saved as UTF-16 without its mark: a NUL in every other byte.
        // Which byte comes first cannot be told for certain, so the file is
        // not read rather than read wrong.
        out.encoding = Encoding::Utf16WithoutMark;
    } else {
        bool bad = false;
        out.text = decodeWith(QStringDecoder(QStringConverter::Utf8, kFlags), bytes, &bad);
        if (bad) {
            // The "ANSI" files of Chinese desktops. Qt has GB18030 through
            // ICU; a decoder that lets a wrong byte through as U+FFFD
            // without saying so is caught by the character itself, which
            // GB18030 writes as 84 31 A4 37.
            QStringDecoder gb18030("GB18030", kFlags);
            out.encoding = Encoding::Unknown;
            out.text.clear();
            if (gb18030.isValid()) {
                QString text = decodeWith(std::move(gb18030), bytes, &bad);
                if (!bad && (!text.contains(QChar::ReplacementCharacter) || bytes.contains("\x84\x31\xA4\x37"))) {
                    out.encoding = Encoding::Gb18030;
                    out.text = std::move(text);
                }
            }
        }
    }
    if (out.text.startsWith(QChar::ByteOrderMark))
        out.text.remove(0, 1);
    return out;
}

}  // namespace

bool ListInput::open(const QString& path) {
    close();
    const QFileInfo info(path);
    if (!info.exists()) {
        m_status = Status::Missing;
        return false;
    }
    // Only an ordinary file: a pipe or a device could keep the reading
    // waiting, or never end.
    m_status = Status::Unreadable;
    if (!info.isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Read in pieces: asking for the whole limit at once would set aside
    // 16 MB for a question file of a few hundred bytes.
    constexpr qint64 kPiece = 64 * 1024;
    QByteArray bytes;
    bytes.reserve(std::clamp<qint64>(file.size(), 0, kMaxFileBytes));
    while (bytes.size() < kMaxFileBytes) {
        const QByteArray piece = file.read(std::min(kPiece, kMaxFileBytes - bytes.size()));
        if (piece.isEmpty())
            break;
        bytes += piece;
    }
    if (file.error() != QFileDevice::NoError)
        return false;
    const bool cutOff = !file.atEnd();
    openText(bytes);
    m_cutOff = cutOff;
    return m_open;
}

void ListInput::openText(const QByteArray& bytes) {
    close();
    Decoded decoded = decode(bytes);
    m_encoding = decoded.encoding;
    m_badBytes = decoded.badBytes;
    m_open = m_encoding != Encoding::Utf16WithoutMark && m_encoding != Encoding::Unknown;
    m_status = m_open ? Status::Read : Status::WrongEncoding;
    if (!m_open)
        return;
    m_text = std::move(decoded.text);
    m_contentEnd = m_text.size();
    while (m_contentEnd > 0 && (isBlank(m_text.at(m_contentEnd - 1)) || isLineEnd(m_text.at(m_contentEnd - 1))))
        --m_contentEnd;
}

void ListInput::close() {
    m_text.clear();
    m_pos = 0;
    m_contentEnd = 0;
    m_open = false;
    m_status = Status::Missing;
    m_encoding = Encoding::Utf8;
    m_badBytes = false;
    m_cutOff = false;
    m_lastQuoted = false;
    m_fullWidthCommaLine = 0;
    m_countedTo = 0;
    m_line = 1;
}

bool ListInput::atEnd() const {
    return !m_open || m_pos >= m_text.size();
}

bool ListInput::skipToNextField() {
    if (onlyBlanksLeft()) {
        m_pos = m_text.size();
        return true;
    }
    while (isBlank(m_text.at(m_pos)) || isLineEnd(m_text.at(m_pos)))
        ++m_pos;
    return false;
}

QString ListInput::readField() {
    m_lastQuoted = false;
    if (atEnd())
        return {};
    const qsizetype n = m_text.size();
    const QChar* text = m_text.constData();
    while (m_pos < n && isBlank(text[m_pos]))
        ++m_pos;

    qsizetype start = m_pos;
    qsizetype end = m_pos;
    if (m_pos < n && text[m_pos] == u'"') {
        // A quoted field runs to the closing quote; commas inside it belong
        // to it. A quote left open ends with its line, so that one stray
        // quote costs one record and not the rest of the file.
        m_lastQuoted = true;
        start = ++m_pos;
        while (m_pos < n && text[m_pos] != u'"' && !isLineEnd(text[m_pos]))
            ++m_pos;
        end = m_pos;
        if (m_pos < n && text[m_pos] == u'"')
            ++m_pos;
        // Whatever stands between the closing quote and the next comma or
        // line end belongs to no field.
        while (m_pos < n && !isComma(text[m_pos]) && !isLineEnd(text[m_pos]))
            ++m_pos;
    } else {
        while (m_pos < n && !isComma(text[m_pos]) && !isLineEnd(text[m_pos]))
            ++m_pos;
        end = m_pos;
        while (end > start && isBlank(text[end - 1]))
            --end;
    }

    // Swallow the delimiter after the field: a comma, or one line end.
    if (m_pos < n && isComma(text[m_pos])) {
        if (text[m_pos] == kFullWidthComma && m_fullWidthCommaLine == 0)
            m_fullWidthCommaLine = line();
        ++m_pos;
    } else if (m_pos < n && text[m_pos] == u'\r') {
        ++m_pos;
        if (m_pos < n && text[m_pos] == u'\n')
            ++m_pos;
    } else if (m_pos < n && text[m_pos] == u'\n') {
        ++m_pos;
    }
    return m_text.mid(start, std::min(end - start, kMaxFieldChars));
}

double ListInput::readNumber() {
    return numtext::val(readField());
}

int ListInput::line() {
    const qsizetype to = std::min(m_pos, m_text.size());
    const QChar* text = m_text.constData();
    for (qsizetype i = m_countedTo; i < to; ++i) {
        // A line ends at "\n", at "\r\n" (counted at its "\n") or at a lone "\r".
        if (text[i] == u'\n' || (text[i] == u'\r' && (i + 1 >= m_text.size() || text[i + 1] != u'\n')))
            ++m_line;
    }
    m_countedTo = std::max(m_countedTo, to);
    return m_line;
}

bool ListInput::atLineStart() const {
    qsizetype i = std::min(m_pos, m_text.size());
    while (i > 0 && isBlank(m_text[i - 1]))
        --i;
    return i == 0 || isLineEnd(m_text[i - 1]);
}
