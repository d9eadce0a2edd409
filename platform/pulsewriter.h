#pragma once

#include <QByteArray>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

// Plays samples on the sound server's default output through a connection of
// its own, made when it starts, to the server that runs then. Qt's sound
// output keeps the one connection it made first: once that server has gone
// (restarted, or replaced by another), every stream Qt starts fails for the
// rest of the run. The program then plays through these instead, so that
// the next sound is heard on the server in force.
//
// The server's client library is loaded when first needed; where it cannot
// be, nothing is played. The samples are written on a thread of its own,
// which never keeps the GUI thread waiting.
class PulseWriter {
public:
    struct Format {
        int rate = 0;
        int channels = 1;
        int bitsPerSample = 16;
        bool isFloat = false;
    };

    // Whether the sound server's client library is there.
    static bool isAvailable();

    // Connects and starts to play once `bufferMs` of samples are there (or
    // the samples are complete).
    PulseWriter(const Format& format, int bufferMs);
    // Stops at once, dropping what has not been played.
    ~PulseWriter();

    void add(const QByteArray& samples);
    // No more samples: what is there is played to its end, then the
    // connection is closed.
    void finish();

private:
    void run();

    Format m_format;
    int m_bufferMs;
    std::mutex m_lock;
    std::condition_variable m_wake;
    QByteArray m_queue;
    bool m_finished = false;
    std::atomic<bool> m_cancelled{false};
    std::thread m_thread;
};
