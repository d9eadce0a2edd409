#include "platform/listinput.h"

#include <QFile>

#include "platform/numtext.h"

bool ListInput::open(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        close();
        return false;
    }
    openText(file.readAll());
    return true;
}

void ListInput::openText(const QByteArray& text) {
    m_text = text;
    m_pos = 0;
    m_open = true;
}

void ListInput::close() {
    m_text.clear();
    m_pos = 0;
    m_open = false;
}

bool ListInput::atEnd() const {
    return !m_open || m_pos >= m_text.size();
}

QString ListInput::readField() {
    if (atEnd())
        return {};
    const qsizetype n = m_text.size();
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (m_pos < n && isBlank(m_text[m_pos]))
        ++m_pos;

    QByteArray field;
    if (m_pos < n && m_text[m_pos] == '"') {
        // A quoted field runs to the closing quote; commas inside it belong to it.
        ++m_pos;
        while (m_pos < n && m_text[m_pos] != '"')
            field.append(m_text[m_pos++]);
        if (m_pos < n)
            ++m_pos;
        while (m_pos < n && isBlank(m_text[m_pos]))
            ++m_pos;
    } else {
        while (m_pos < n && m_text[m_pos] != ',' && m_text[m_pos] != '\n' && m_text[m_pos] != '\r')
            field.append(m_text[m_pos++]);
        while (!field.isEmpty() && isBlank(field.back()))
            field.chop(1);
    }

    // Swallow the delimiter after the field: a comma, or one line end.
    if (m_pos < n && m_text[m_pos] == ',') {
        ++m_pos;
    } else if (m_pos < n && m_text[m_pos] == '\r') {
        ++m_pos;
        if (m_pos < n && m_text[m_pos] == '\n')
            ++m_pos;
    } else if (m_pos < n && m_text[m_pos] == '\n') {
        ++m_pos;
    }
    return QString::fromUtf8(field);
}

double ListInput::readNumber() {
    return numtext::val(readField());
}
