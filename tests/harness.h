#pragma once

#include <QLineEdit>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

#include "platform/form.h"
#include "platform/formmanager.h"
#include "questions/random.h"
#include "platform/speech.h"

// Runs the program's windows headless: scripted random values, recorded sound
// commands and message boxes, timers ticked by hand, and the child's clicks,
// typing and Enter presses sent as real events to controls found by name.
class Harness {
public:
    Harness();
    ~Harness();

    FormManager forms;
    ScriptedRandom random;
    QStringList sounds;    // "open <file>", "play", "prev", "close"
    QStringList messages;  // "title: text"
    QStringList spoken;    // every sentence said aloud, in order
    bool canSpeak = true;  // false: as on a machine without the voice
    int quitCount = 0;

    // Adds every window and shows `name`, as a menu would.
    Form* open(const QString& name);
    Form* form(const QString& name) const;

    void click(Form* form, const QString& control);
    // Closes the window as its title bar's close button does.
    void closeFromTitleBar(Form* form);
    void type(Form* form, const QString& control, const QString& text);
    void enter(Form* form, const QString& control);
    // Clears the box, types the text and presses Enter.
    void answer(Form* form, const QString& control, const QString& text);
    QString text(Form* form, const QString& control) const;
    // Presses the mouse on `source`, moves the pointer through the centres of
    // the controls in `path` with the button held, and releases it there.
    void drag(Form* form, const QString& source, const QStringList& path);
    // Lets deferred deletions of unloaded windows happen.
    void settle();

private:
    std::unique_ptr<Speech> m_speech;
};

// Shows QStrings as text in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
