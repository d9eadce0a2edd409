/*
 * Plays a stream of samples through the sound server's simple client library, loaded at run time
 * with dlopen, so the program also runs where it is absent. The GUI thread appends samples with
 * add and ends them with finish. A worker thread started in the constructor takes them from a
 * queue shared under m_lock and writes them in 20 ms pieces. It then pads with silence, so the
 * tail is heard before the connection is freed. The destructor cancels, wakes and joins that
 * thread.
 */
#include "platform/pulsewriter.h"

#include <QString>
#include <cstdint>
#include <dlfcn.h>

#include "platform/soundoutput.h"

namespace {

// The few parts of the sound server's simple client interface the writer
// uses, as its library exports them (libpulse-simple.so.0; their layout has
// not changed since the library's first release).
struct SampleLayout {
    int format;
    std::uint32_t rate;
    std::uint8_t channels;
};
struct BufferAttr {
    std::uint32_t maxlength, tlength, prebuf, minreq, fragsize;
};
constexpr int kPlayback = 1;
constexpr int kU8 = 0, kS16LE = 3, kFloat32LE = 5, kS32LE = 7;

// isLoaded needs all five pointers, so a library lacking any one of these calls counts as absent.
struct Library {
    void* (*simpleNew)(const char*, const char*, int, const char*, const char*, const SampleLayout*, const void*,
                       const BufferAttr*, int*) = nullptr;
    int (*simpleWrite)(void*, const void*, std::size_t, int*) = nullptr;
    int (*simpleFlush)(void*, int*) = nullptr;
    void (*simpleFree)(void*) = nullptr;
    const char* (*strerror)(int) = nullptr;

    bool isLoaded() const { return simpleNew && simpleWrite && simpleFlush && simpleFree && strerror; }
};

const Library& library() {
    // Loaded once, on first use from any thread. pa_strerror lives in the main library and the
    // rest in the simple one, so both must open.
    static const Library lib = [] {
        Library l;
        void* simple = dlopen("libpulse-simple.so.0", RTLD_NOW | RTLD_LOCAL);
        void* pulse = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!simple || !pulse)
            return l;
        l.simpleNew = reinterpret_cast<decltype(l.simpleNew)>(dlsym(simple, "pa_simple_new"));
        l.simpleWrite = reinterpret_cast<decltype(l.simpleWrite)>(dlsym(simple, "pa_simple_write"));
        l.simpleFlush = reinterpret_cast<decltype(l.simpleFlush)>(dlsym(simple, "pa_simple_flush"));
        l.simpleFree = reinterpret_cast<decltype(l.simpleFree)>(dlsym(simple, "pa_simple_free"));
        l.strerror = reinterpret_cast<decltype(l.strerror)>(dlsym(pulse, "pa_strerror"));
        return l;
    }();
    return lib;
}

// How much is written at a time: a stop waits for no more than this.
constexpr int kPieceMs = 20;
// Silence after the last sample, longer than the server's buffer: the
// connection is closed only once the sound itself has surely been played.
constexpr int kRingOutMs = 400;

}  // namespace

bool PulseWriter::isAvailable() { return library().isLoaded(); }

PulseWriter::PulseWriter(const Format& format, int bufferMs)
    : m_format(format), m_bufferMs(bufferMs), m_thread([this] { run(); }) {}

// run sees the flag at its next wait or between pieces. It then flushes and frees the stream
// before join returns.
PulseWriter::~PulseWriter() {
    m_cancelled = true;
    m_wake.notify_all();
    m_thread.join();
}

void PulseWriter::add(const QByteArray& samples) {
    {
        std::lock_guard lock(m_lock);
        m_queue += samples;
    }
    m_wake.notify_all();
}

void PulseWriter::finish() {
    {
        std::lock_guard lock(m_lock);
        m_finished = true;
    }
    m_wake.notify_all();
}

void PulseWriter::run() {
    const Library& lib = library();
    if (!lib.isLoaded()) {
        reportSoundFailure(QStringLiteral("the sound server's client library (libpulse-simple.so.0) is missing"));
        return;
    }
    // 8 bits are unsigned and 16 are signed. Any other width is 32-bit, float or signed integer.
    SampleLayout layout{kS16LE, std::uint32_t(m_format.rate), std::uint8_t(m_format.channels)};
    switch (m_format.bitsPerSample) {
    case 8: layout.format = kU8; break;
    case 16: layout.format = kS16LE; break;
    default: layout.format = m_format.isFloat ? kFloat32LE : kS32LE; break;
    }
    // Truncated to whole bytes: 44100 Hz, 2 channels and 16 bits give 176400 / 1000 = 176.
    const int bytesPerMs = m_format.rate * m_format.channels * m_format.bitsPerSample / 8 / 1000;
    const std::uint32_t none = std::uint32_t(-1);
    // Only the target length is set, to bufferMs of sound; the all-ones fields leave the rest to
    // the server.
    const BufferAttr attr{none, std::uint32_t(bytesPerMs * m_bufferMs), none, none, none};
    int error = 0;
    void* stream = lib.simpleNew(nullptr, "suanyuan", kPlayback, nullptr, "suanyuan", &layout, nullptr, &attr, &error);
    if (!stream) {
        reportSoundFailure(QStringLiteral("the sound server could not be reached: %1")
                               .arg(QString::fromLocal8Bit(lib.strerror(error))));
        return;
    }
    // At 176 bytes per ms a piece is 3520 bytes, so a cancel waits for at most one such write.
    const qsizetype piece = qsizetype(bytesPerMs) * kPieceMs;
    qsizetype silence = 0;  // still to be written after the last sample
    bool ended = false;
    while (!m_cancelled) {
        QByteArray next;
        {
            std::unique_lock lock(m_lock);
            m_wake.wait(lock, [this] { return m_cancelled || !m_queue.isEmpty() || m_finished; });
            if (m_cancelled)
                break;
            next = m_queue.left(piece);
            m_queue.remove(0, next.size());
            // Set only once, after finish has drained the queue. With bufferMs 100 it is 176 × 500
            // = 88000 bytes, written as 25 pieces.
            if (next.isEmpty() && m_finished && !ended) {
                ended = true;
                silence = qsizetype(bytesPerMs) * (m_bufferMs + kRingOutMs);
            }
        }
        if (next.isEmpty()) {
            if (silence <= 0)
                break;
            const qsizetype n = std::min(silence, piece);
            // Unsigned 8-bit samples are silent at the midpoint 0x80, the other formats at zero.
            next = QByteArray(n, layout.format == kU8 ? char(0x80) : char(0));
            silence -= n;
        }
        if (lib.simpleWrite(stream, next.constData(), std::size_t(next.size()), &error) < 0) {
            reportSoundFailure(QStringLiteral("the sound server stopped taking sound: %1")
                                   .arg(QString::fromLocal8Bit(lib.strerror(error))));
            break;
        }
    }
    // A cancelled stream is flushed so the server drops what it still holds; a finished one has
    // already been rung out by the silence.
    if (m_cancelled)
        lib.simpleFlush(stream, &error);
    lib.simpleFree(stream);
}
