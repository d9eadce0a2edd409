#pragma once

#include <QString>

// The speaker and the menu's toggle, which every window that reads aloud
// sets up through this header too.
#include "exercise/readaloudtoggle.h"
#include "exercise/speaker.h"

class Speech;

// Reading aloud, for children who cannot read yet: what the windows call to
// say a sentence, and whether the program can.
namespace readaloud {

// The speech in force (the services'), or none.
Speech* engine();
// Says `sentence` (as printed) now, when the program can speak: the engine
// is handed its reading.
void say(const QString& sentence);
// Says `sentence` when every new question and feedback is read aloud.
void sayIfReading(const QString& sentence);
void stop();
// Whether the program can speak (no voice or sound output: no speakers).
bool canSpeak();

}  // namespace readaloud
