#pragma once

#include <QStringList>
#include <QVariant>

#include "harness.h"
#include "platform/form.h"

// What a box of a word problem shows, read through its kept drawing.
inline QStringList drawn(Form* form, const char* box) {
    return form->pictureBox(box)->property("drawing").toStringList();
}

// `count` stamps of `picture`, `perRow` to a row, `dx` and `dy` twips apart,
// as the kept drawing lists them.
inline QStringList stamped(const QString& picture, int count, int perRow, int dx, int dy) {
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QString("picture %1 %2 %3").arg(picture).arg(dx * (i % perRow)).arg(dy * (i / perRow));
    return lines;
}

// A count printed as a number prints: a blank, the digits, a blank.
inline QString printed(int count, const char* x, const char* y) {
    return QString("print \" %1 \" %2 %3").arg(count).arg(x, y);
}

// Puts the text into the box as typed and presses Enter; also for texts the
// test keyboard cannot type, such as full-width digits.
inline void enterText(Harness& h, Form* form, const char* box, const QString& text) {
    form->textBox(box)->setText(text);
    h.enter(form, box);
}
