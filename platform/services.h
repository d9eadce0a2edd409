#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "platform/fonts.h"

class QWidget;
class RandomSource;
class SoundBackend;
class Speech;

// The face of a message box's text and button, at its window's scale: the
// face of the windows' own buttons.
inline constexpr FontSpec kMessageFace{"华文中宋", 12, true};

// The outside services every window leans on. The program uses the real ones;
// a test swaps in its own to script the random values, record the sound
// commands and message boxes, and drive timers by hand.
struct Services {
    RandomSource* random = nullptr;
    // Shows a modal message box with one OK button ("确定") and returns when
    // it closes: its texts in kMessageFace at the scale of `parent`'s
    // window, centred on it.
    std::function<void(QWidget* parent, const QString& text, const QString& title)> messageBox;
    // Makes the engine behind one window's sound player.
    std::function<std::unique_ptr<SoundBackend>()> makeSoundBackend;
    // What reads sentences aloud; made on first use.
    std::function<Speech*()> speech;
    // Every new question and every feedback is read aloud (the main menu's
    // toggle, the option --read-aloud). Lasts for the run, never stored.
    bool readAloud = false;
    // Ends the program.
    std::function<void()> quit;
    // When false, timers do not tick by themselves; a test calls tick().
    bool timersRun = true;
    // A name that names nothing (a control, a picture, a window), or a
    // control used as a kind it is not, stops the program at once, naming
    // the window and the name, instead of leaving a dead control behind.
    // Only the packaged release build reports it and goes on.
    bool strictNames =
#ifdef SUANYUAN_LENIENT_NAMES
        false;
#else
        true;
#endif
};

// The services in force; the real ones until a test replaces them.
Services& services();
// Puts the real services back (used by tests between cases).
void resetServices();

// Reports a name that names nothing, or a control of the wrong kind: stops
// the program where names are checked strictly, else warns and goes on.
void reportBadName(const QByteArray& message);
