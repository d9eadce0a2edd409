#pragma once

#include <QByteArray>
#include <QString>

// Sequential reading of a question file, field by field, the way the classic
// list input reads it: fields end at a comma or at the end of a line, blanks in
// front of a field are skipped, and a field may be quoted.
//
// Teachers write these files with whatever editor their desktop offers, so a
// file is first turned into text the way those editors save it: UTF-8 with or
// without a byte order mark, UTF-16 with its mark, or, when the bytes are not
// UTF-8, the GB18030 of Chinese desktops (which holds GBK and GB2312). The
// full-width comma "，" of a Chinese input method ends a field as "," does.
//
// Question files are written by hand, so the reader is also made to survive
// any file at all: it reads at most kMaxFileBytes of a file, keeps at most
// kMaxFieldChars of one field, and every read moves on by at least one
// character, so nothing in a file can make it hang or run out of memory.
class ListInput {
public:
    // Far beyond any question file; what lies further is never read.
    static constexpr qsizetype kMaxFileBytes = 16 * 1024 * 1024;
    // No field of a question file is more than a few digits; a longer one
    // keeps its beginning, so that a damaged file cannot flood a label.
    static constexpr qsizetype kMaxFieldChars = 256;

    // What came of opening a file.
    enum class Status {
        Read,           // its text is there to be read
        Missing,        // there is no file of that name
        Unreadable,     // there is one, but it is a folder or a device, or may not be read
        WrongEncoding,  // it is read, but its bytes are none of the encodings above
    };
    // How the bytes of the file were turned into text.
    enum class Encoding {
        Utf8,
        Utf8WithMark,
        Utf16LE,          // with its byte order mark
        Utf16BE,          // with its byte order mark
        Gb18030,
        Utf16WithoutMark,  // not read: every other byte is a NUL, but no mark says which order
        Unknown,           // not read: neither UTF-8 nor GB18030
    };

    // Opens the file; false when it is missing, is not an ordinary file,
    // cannot be read or is in none of the encodings the reader knows.
    bool open(const QString& path);
    // Reads the bytes of an already loaded file (used by open and by tests).
    void openText(const QByteArray& bytes);
    void close();
    bool isOpen() const { return m_open; }
    Status status() const { return m_status; }
    Encoding encoding() const { return m_encoding; }
    // Some bytes did not fit the encoding that the file's byte order mark
    // named; each was read as U+FFFD.
    bool hadBadBytes() const { return m_badBytes; }
    // The file was longer than kMaxFileBytes; only its beginning is read.
    bool isCutOff() const { return m_cutOff; }
    // The line of the first full-width comma read as a comma; 0 when none was.
    int fullWidthCommaLine() const { return m_fullWidthCommaLine; }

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
    QString m_text;
    qsizetype m_pos = 0;
    qsizetype m_contentEnd = 0;  // just after the last character that is no blank or line end
    bool m_open = false;
    Status m_status = Status::Missing;
    Encoding m_encoding = Encoding::Utf8;
    bool m_badBytes = false;
    bool m_cutOff = false;
    bool m_lastQuoted = false;
    int m_fullWidthCommaLine = 0;
    // Line counting is done lazily, from the last place counted.
    qsizetype m_countedTo = 0;
    int m_line = 1;
};
