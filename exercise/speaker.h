#pragma once

#include <QString>
#include <functional>

#include "platform/controls.h"

class Form;

// The speaker picture of an exercise window. For anyone who automates or
// tests the program, its property `sentence` is what a press would read now,
// and `reading` the exact text the speech engine would be handed for it.
class Speaker : public ImageBox {
    Q_OBJECT
    Q_PROPERTY(QString sentence READ sentence)
    Q_PROPERTY(QString reading READ reading)
public:
    Speaker(QWidget* parent, std::function<QString()> sentence);
    QString sentence() const { return m_sentence ? m_sentence() : QString(); }
    QString reading() const;

private:
    std::function<QString()> m_sentence;
};

namespace readaloud {

// The speaker's control name and the key that does what it does; no window
// uses the key for anything else, and it works from the answer boxes.
inline constexpr const char* kSpeaker = "speaker";
inline constexpr int kKey = Qt::Key_F5;
// The speaker's side, in twips; the menu's toggle is as large.
inline constexpr int kSpeakerSize = 420;

// Puts the speaker on `form` in the first corner free of its controls, and
// wires its click and the key to `speak`. The speaker is hidden where the
// program cannot speak, and hides itself if the engine fails to start.
void addSpeaker(Form& form, std::function<QString()> sentence);

}  // namespace readaloud
