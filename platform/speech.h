#pragma once

#include <QObject>
#include <QString>
#include <memory>

// What reads the program's sentences aloud in Mandarin, for children who
// cannot read them yet. There is one for the whole program; a test puts in
// one that records what would have been said.
class Speech : public QObject {
    Q_OBJECT
public:
    // Whether the program can speak at all. Where it cannot (no voice data,
    // no sound output) the speakers and the reading toggle are not shown.
    virtual bool isAvailable() = 0;
    // Says `sentence`, cutting off whatever was being said. Returns at once;
    // a chime that is sounding is let finish before the sentence starts.
    virtual void say(const QString& sentence) = 0;
    // Stops what is being said.
    virtual void stop() = 0;

signals:
    // The engine turned out not to work when it was started; whatever shows
    // a speaker hides it.
    void lost();
};

// The espeak-ng engine's Mandarin voice through the machine's sound server.
// The program makes one, on first use (systemSpeech); it belongs to the
// application object.
std::unique_ptr<Speech> makeSystemSpeech();
Speech* systemSpeech();

namespace speech {

// The voice that reads Chinese characters as Mandarin with its tones. (The
// voice named plain "cmn" reads its own pinyin as English letters.)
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

// The engine's own phonemes for `text` in the Mandarin voice, clause by
// clause; tones are numbers after the vowel ("t'uei51"). Starts the engine on
// the calling thread: for tests and tools, never with systemSpeech() running.
QString phonemes(const QString& text);

// Synthesises `text` in the Mandarin voice at the reading rate into 16-bit
// mono samples (at `sampleRate()`); `stopAfterMs` ends synthesis as soon as
// that much sound is made (0: all of it). Same caveat as phonemes().
QByteArray synthesise(const QString& text, int stopAfterMs = 0);
int sampleRate();

}  // namespace speech
