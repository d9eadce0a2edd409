#pragma once

#include <QThread>
#include <atomic>
#include <memory>

#include "platform/speech.h"

class SpeechPlayer;

// The espeak-ng engine's Mandarin voice through the machine's sound server.
// The engine works on a thread of its own: the GUI thread hands it a text
// and gets the samples back piece by piece as they are made, and its player
// writes them to the sound output; the GUI thread never waits for the engine.
class SystemSpeech : public Speech {
public:
    SystemSpeech();
    // Stops what is being said, ends the engine's thread (a synthesis under
    // way stops at its next piece) and then the player.
    ~SystemSpeech() override;

    bool isAvailable() override;
    void say(const QString& text) override;
    void stop() override;

private:
    void startWorker();
    // On the worker thread.
    void work(int id, const QString& text);
    void giveUp(const QString& why);
    // On the GUI thread: a piece of the text `id`.
    void arrived(int id, int rate, const QByteArray& piece, bool last);

    QThread m_thread;
    QObject* m_worker;
    std::unique_ptr<SpeechPlayer> m_player;
    std::atomic<int> m_current{0};
    bool m_checked = false;
    bool m_available = false;
};

// The one speech of the program, made on first use; none before the
// application object is made or once the program is ending.
Speech* systemSpeech();
// Ends the program's speech for good; called as the event loop ends.
void endSystemSpeech();
