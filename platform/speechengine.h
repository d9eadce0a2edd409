#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// The espeak-ng engine with its Mandarin voice. The engine keeps its state in
// globals, so every function here holds one lock while it uses it; it is
// started once, on whichever thread first needs it.
namespace speech {

// The voice that reads Chinese characters as Mandarin with its tones, and
// tone-numbered pinyin ("chong2") as the syllable it spells. (The voice named
// plain "cmn" reads its own pinyin as English letters.)
inline constexpr const char* kVoice = "cmn-latn-pinyin";

// The reading rate, in the engine's words a minute (for Mandarin, about
// syllables). The engine's default of 175 reads a question of seventeen
// syllables with its pauses in 5 s; at 130 it takes 7 s, some 2.4 syllables
// a second, which is how a teacher reads to six-year-olds: each syllable
// clear, the tones whole, and slow enough to follow without getting so slow
// that the sentence falls apart.
inline constexpr int kRate = 130;

// The folder of the engine's data that the engine will use (honouring
// ESPEAK_DATA_PATH), and why it cannot speak Mandarin from it; empty when
// it has everything the Mandarin voice needs.
QString dataFolder();
QString missingData();

// Starts the engine with the Mandarin voice at the reading rate, unless it
// has been started already. Empty when it speaks; else why it cannot (a
// failed start is not tried again).
QString start();

// The engine's own phonemes for `text` in the Mandarin voice, a line for
// each clause (the engine pauses between clauses); syllables end in "_|",
// tones are numbers after the vowel ("t'uei51_|").
QString phonemes(const QString& text);

// Synthesises `text` in the Mandarin voice at the reading rate into 16-bit
// mono samples (at `sampleRate()`); `stopAfterMs` ends synthesis as soon as
// that much sound is made (0: all of it).
QByteArray synthesise(const QString& text, int stopAfterMs = 0);

// Synthesises `text`, handing the samples made so far to `piece` as they
// come; `piece` takes what it wants from them and returns false to stop the
// synthesis. Empty when the whole text was synthesised or `piece` stopped
// it; else why the engine failed.
QString synthesiseInPieces(const QString& text, const std::function<bool(QByteArray&)>& piece);

// The engine's sample rate; 0 when it cannot start.
int sampleRate();

}  // namespace speech
