#pragma once

#include <QString>
#include <functional>

#include "platform/controls.h"

class Form;

// Reading a window's question aloud, for children who cannot read yet.
namespace readaloud {

// The speaker's control name and the key that does what it does; no window
// uses the key for anything else, and it works from the answer boxes.
inline constexpr const char* kSpeaker = "speaker";
inline constexpr int kKey = Qt::Key_F5;

// A question as printed, in words as a teacher says it: "12 + 5 =" is
// "12加5等于", "X" and "×" are "乘", the division sign "除以", a minus before
// a number with nothing to take it from "负". Blanks go.
QString words(const QString& printed);

// Ends a sentence that asks ("几", "多少") with "？" where it has no ending yet.
QString asQuestion(const QString& sentence);

// What the window asks by default: the labels on the line of each visible
// answer box and the boxes themselves, in reading order. A box inside a
// label's text stands in the label's widest run of blanks; an empty box is
// "几", a division sign in a gap "除以". The feedback label is left out.
QString defaultSentence(const Form& form, const QString& feedbackLabel);

// Says `sentence` now, when the program can speak.
void say(const QString& sentence);
// Says `sentence` when every new question and feedback is read aloud.
void sayIfReading(const QString& sentence);
void stop();
// Whether the program can speak (no voice or sound output: no speakers).
bool canSpeak();

// Puts the speaker on `form` in the first corner free of its controls, and
// wires its click and the key to `speak`. The speaker is hidden where the
// program cannot speak, and hides itself if the engine fails to start.
void addSpeaker(Form& form, std::function<QString()> sentence);

// Puts the toggle `readAloud` on a menu at `left`, `top` (twips): a speaker
// that shows whether every new question and feedback is read aloud, and
// switches it on a click. Hidden where the program cannot speak.
void addToggle(Form& form, int left, int top);

}  // namespace readaloud

// The speaker picture of an exercise window. Its property `sentence` is what
// a press would read now, for anyone who automates or tests the program.
class Speaker : public ImageBox {
    Q_OBJECT
    Q_PROPERTY(QString sentence READ sentence)
public:
    Speaker(QWidget* parent, std::function<QString()> sentence);
    QString sentence() const { return m_sentence ? m_sentence() : QString(); }

private:
    std::function<QString()> m_sentence;
};

// The main menu's toggle of reading aloud; its property `on` is its state.
class ReadAloudToggle : public ImageBox {
    Q_OBJECT
    Q_PROPERTY(bool on READ isOn)
public:
    using ImageBox::ImageBox;
    bool isOn() const;
    // Shows the state in force.
    void showState();
};
