#include "platform/listinput.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "platform/numtext.h"

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

}  // namespace

bool ListInput::open(const QString& path) {
    close();
    // Only an ordinary file: a pipe or a device could keep the reading
    // waiting, or never end.
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Read in pieces: asking for the whole limit at once would set aside
    // 16 MB for a question file of a few hundred bytes.
    constexpr qint64 kPiece = 64 * 1024;
    QByteArray text;
    text.reserve(std::clamp<qint64>(file.size(), 0, kMaxFileBytes));
    while (text.size() < kMaxFileBytes) {
        const QByteArray piece = file.read(std::min(kPiece, kMaxFileBytes - text.size()));
        if (piece.isEmpty())
            break;
        text += piece;
    }
    const bool cutOff = !file.atEnd();
    openText(text);
    m_cutOff = cutOff;
    return true;
}

void ListInput::openText(const QByteArray& text) {
    m_text = text;
    // Editors on other systems like to begin a text file with a byte order
    // mark; it would otherwise stick to the first number.
    m_pos = m_text.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    m_contentEnd = m_text.size();
    while (m_contentEnd > m_pos && (isBlank(m_text.at(m_contentEnd - 1)) || isLineEnd(m_text.at(m_contentEnd - 1))))
        --m_contentEnd;
    m_open = true;
    m_cutOff = false;
    m_lastQuoted = false;
    m_countedTo = 0;
    m_line = 1;
}

void ListInput::close() {
    m_text.clear();
    m_pos = 0;
    m_contentEnd = 0;
    m_open = false;
    m_cutOff = false;
    m_lastQuoted = false;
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
    const char* text = m_text.constData();
    while (m_pos < n && isBlank(text[m_pos]))
        ++m_pos;

    qsizetype start = m_pos;
    qsizetype end = m_pos;
    if (m_pos < n && text[m_pos] == '"') {
        // A quoted field runs to the closing quote; commas inside it belong
        // to it. A quote left open ends with its line, so that one stray
        // quote costs one record and not the rest of the file.
        m_lastQuoted = true;
        start = ++m_pos;
        while (m_pos < n && text[m_pos] != '"' && !isLineEnd(text[m_pos]))
            ++m_pos;
        end = m_pos;
        if (m_pos < n && text[m_pos] == '"')
            ++m_pos;
        // Whatever stands between the closing quote and the next comma or
        // line end belongs to no field.
        while (m_pos < n && text[m_pos] != ',' && !isLineEnd(text[m_pos]))
            ++m_pos;
    } else {
        while (m_pos < n && text[m_pos] != ',' && !isLineEnd(text[m_pos]))
            ++m_pos;
        end = m_pos;
        while (end > start && isBlank(text[end - 1]))
            --end;
    }

    // Swallow the delimiter after the field: a comma, or one line end.
    if (m_pos < n && text[m_pos] == ',') {
        ++m_pos;
    } else if (m_pos < n && text[m_pos] == '\r') {
        ++m_pos;
        if (m_pos < n && text[m_pos] == '\n')
            ++m_pos;
    } else if (m_pos < n && text[m_pos] == '\n') {
        ++m_pos;
    }
    return QString::fromUtf8(text + start, std::min(end - start, kMaxFieldBytes));
}

double ListInput::readNumber() {
    return numtext::val(readField());
}

int ListInput::line() {
    const qsizetype to = std::min(m_pos, m_text.size());
    const char* text = m_text.constData();
    for (qsizetype i = m_countedTo; i < to; ++i) {
        // A line ends at "\n", at "\r\n" (counted at its "\n") or at a lone "\r".
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= m_text.size() || text[i + 1] != '\n')))
            ++m_line;
    }
    m_countedTo = std::max(m_countedTo, to);
    return m_line;
}

bool ListInput::atLineStart() const {
    qsizetype i = std::min(m_pos, m_text.size());
    while (i > 0 && isBlank(m_text[i - 1]))
        --i;
    return i == 0 || isLineEnd(m_text[i - 1]) || (i == 3 && m_text.startsWith("\xEF\xBB\xBF"));
}
