#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <memory>

class PulseWriter;
class QAudioSink;
class QIODevice;

// Plays one sentence's samples on the sound output in force when it starts,
// as they arrive from the engine piece by piece: the first piece is heard
// while the rest is still being made. A chime that is sounding is let finish
// first. Lives on the GUI thread. Where Qt's sound output has stopped
// working (its sound server was restarted), the sentence goes through a
// connection of its own to the server in force.
class SpeechPlayer : public QObject {
public:
    explicit SpeechPlayer(QObject* parent = nullptr);
    ~SpeechPlayer() override;

    // A piece of 16-bit mono samples at `rate`; `last` when the sentence is
    // whole. The first piece of a sentence starts a stream.
    void add(int rate, const QByteArray& piece, bool last);
    // Ends what is playing at once and drops what has not been played.
    void stop();
    // Whether a sentence is playing or waiting for a chime to end.
    bool isPlaying() const { return m_sink || m_writer || m_waiting; }

private:
    void begin(int rate);
    void feed();

    std::unique_ptr<PulseWriter> m_writer;
    QAudioSink* m_sink = nullptr;
    QIODevice* m_stream = nullptr;
    QByteArray m_pending;
    bool m_synthesised = false;
    bool m_waiting = false;
    int m_sentence = 0;  // counts stops, so that a late timer knows its sentence is gone
    qint64 m_written = 0;
    double m_bytesPerMs = 44.1;
    QElapsedTimer m_started;
    QTimer m_feed;
};
