#pragma once

#include "platform/controls.h"

class Form;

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

namespace readaloud {

// Puts the toggle `readAloud` on a menu at `left`, `top` (twips): a speaker
// that shows whether every new question and feedback is read aloud, and
// switches it on a click. Hidden where the program cannot speak.
void addToggle(Form& form, int left, int top);

}  // namespace readaloud
