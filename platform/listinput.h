#pragma once

#include <QByteArray>
#include <QString>

// Sequential reading of a question file, field by field, the way the classic
// list input reads it: fields end at a comma or at the end of a line, blanks in
// front of a field are skipped, and a field may be quoted.
class ListInput {
public:
    // Opens the file; false when it cannot be read.
    bool open(const QString& path);
    // Reads the text of an already loaded file (used by open and by tests).
    void openText(const QByteArray& text);
    void close();
    bool isOpen() const { return m_open; }

    // True when nothing is left to read.
    bool atEnd() const;
    // The next field; an empty text past the end.
    QString readField();
    // The next field as a number (0 when it is not one).
    double readNumber();

private:
    QByteArray m_text;
    qsizetype m_pos = 0;
    bool m_open = false;
};
