#pragma once

#include <QAudioDevice>
#include <QString>

// The machine's sound output, as the chime and the speech find it.

// Whether a sound server runs and has an output device. Asked once: where
// there is none at the start, the program stays silent for the run.
bool machineHasSoundOutput();

// The output the desktop plays on now. Asked afresh for every chime and
// every sentence, so that a sound server that was restarted, or a headset
// plugged in, is used from the next sound on.
QAudioDevice currentSoundOutput();

// Says on standard error, in one line, that the sound output failed at
// `what`; the same failure is said once a run, however often it happens.
void reportSoundFailure(const QString& what);
