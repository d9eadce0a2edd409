#pragma once

#include <QString>
#include <functional>
#include <memory>

class QWidget;
class RandomSource;
class SoundBackend;
class Speech;

// The outside services every window leans on. The program uses the real ones;
// a test swaps in its own to script the random values, record the sound
// commands and message boxes, and drive timers by hand.
struct Services {
    RandomSource* random = nullptr;
    // Shows a modal message box with one OK button and returns when it closes.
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
    // A control name that names nothing stops the program (tests, debug
    // builds) instead of being reported and skipped.
    bool strictNames =
#ifdef NDEBUG
        false;
#else
        true;
#endif
    // The program's folder, without a closing slash: the executable's folder,
    // or the installed data folder (programfiles::folderFor).
    QString programFolder;
};

// The services in force; the real ones until a test replaces them.
Services& services();
// Puts the real services back (used by tests between cases).
void resetServices();
