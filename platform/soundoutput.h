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

// Whether sounds go through connections of their own to the sound server
// (PulseWriter) in place of Qt's sound output: from the first time a stream
// of Qt's failed to start on a machine that has sound, for the rest of the
// run (Qt keeps its first connection, which a restarted server has cut).
bool playsThroughOwnConnection();
// A stream of Qt's failed to start: from now on sounds go through
// connections of their own, where the sound server's library is there.
// Returns whether they do.
bool playThroughOwnConnection();

// Says on standard error, in one line, that the sound output failed at
// `what`; the same failure is said once a run, however often it happens.
// Any thread may call it.
void reportSoundFailure(const QString& what);
