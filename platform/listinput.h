#pragma once

#include <QByteArray>
#include <QString>

// Sequential reading of a question file, field by field, the way the classic
// list input reads it: fields end at a comma or at the end of a line, blanks in
// front of a field are skipped, and a field may be quoted.
//
// Question files are written by hand, so the reader is also made to survive
// any file at all: it reads at most kMaxFileBytes of a file, keeps at most
// kMaxFieldBytes of one field, and every read moves on by at least one byte,
// so nothing in a file can make it hang or run out of memory.
class ListInput {
public:
    // Far beyond any question file; what lies further is never read.
    static constexpr qsizetype kMaxFileBytes = 16 * 1024 * 1024;
    // No field of a question file is more than a few digits; a longer one
    // keeps its beginning, so that a damaged file cannot flood a label.
    static constexpr qsizetype kMaxFieldBytes = 256;

    // Opens the file; false when it is not an ordinary file or cannot be read.
    bool open(const QString& path);
    // Reads the text of an already loaded file (used by open and by tests).
    void openText(const QByteArray& text);
    void close();
    bool isOpen() const { return m_open; }
    // The file was longer than kMaxFileBytes; only its beginning is read.
    bool isCutOff() const { return m_cutOff; }

    // True when nothing is left to read.
    bool atEnd() const;
    // True when nothing but blanks and line ends is left.
    bool onlyBlanksLeft() const { return !m_open || m_pos >= m_contentEnd; }
    // Skips blanks and line ends; true when nothing else is left.
    bool skipToNextField();
    // The next field; an empty text past the end.
    QString readField();
    // Whether the last field read was quoted.
    bool lastWasQuoted() const { return m_lastQuoted; }
    // The next field as a number (0 when it is not one).
    double readNumber();
    // The line (from 1) of the next unread character.
    int line();
    // Whether only blanks stand between the start of its line and the next
    // unread character.
    bool atLineStart() const;

private:
    QByteArray m_text;
    qsizetype m_pos = 0;
    qsizetype m_contentEnd = 0;  // just after the last byte that is no blank or line end
    bool m_open = false;
    bool m_cutOff = false;
    bool m_lastQuoted = false;
    // Line counting is done lazily, from the last place counted.
    qsizetype m_countedTo = 0;
    int m_line = 1;
};
