#include "platform/sound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <optional>

#include "platform/pulsewriter.h"
#include "platform/services.h"
#include "platform/soundoutput.h"
#include "platform/wave.h"

namespace {

// What "open" takes: the file's samples, ready for the output device.
struct Clip {
    QAudioFormat format;
    PulseWriter::Format pulseFormat;
    QByteArray samples;
    int durationMs = 0;
};

// The clip of a wave file; nothing, said once on standard error, where the
// file cannot be read or played.
std::optional<Clip> loadClip(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        reportSoundFailure(QStringLiteral("the chime %1 cannot be read").arg(fileName));
        return std::nullopt;
    }
    const std::optional<Wave> wave = readWave(file.readAll());
    if (!wave) {
        reportSoundFailure(QStringLiteral("the chime %1 is not a wave file the program can play").arg(fileName));
        return std::nullopt;
    }
    Clip clip;
    clip.format.setSampleRate(wave->sampleRate);
    clip.format.setChannelCount(wave->channels);
    switch (wave->bitsPerSample) {
    case 8: clip.format.setSampleFormat(QAudioFormat::UInt8); break;
    case 16: clip.format.setSampleFormat(QAudioFormat::Int16); break;
    default: clip.format.setSampleFormat(wave->isFloat ? QAudioFormat::Float : QAudioFormat::Int32); break;
    }
    clip.pulseFormat = {wave->sampleRate, wave->channels, wave->bitsPerSample, wave->isFloat};
    const QAudioDevice device = currentSoundOutput();
    if (!playsThroughOwnConnection() && !device.isNull() && !device.isFormatSupported(clip.format)) {
        reportSoundFailure(QStringLiteral("the sound output cannot play the chime %1").arg(fileName));
        return std::nullopt;
    }
    clip.samples = wave->samples;
    clip.durationMs = wave->durationMs();
    return clip;
}

// One sounding of the clip, on a stream of its own. A stream that has played
// to its end is not used again: the sound server plays a fresh one from its
// first sample every time, where a reused one may stay silent.
//
// The whole clip is handed to the server at once, before the stream starts:
// fed piece by piece from the event loop, a busy moment would leave a gap in
// the chime. The clip is padded with silence to at least the stream's buffer,
// since the server starts a stream only once that much is there.
//
// The cue belongs to the application, not to its player, so that a window
// that is left right after a right answer still lets its chime ring out. It
// ends itself once the sound has surely left the server, long after the last
// sample was handed over: stopping a stream drops whatever it still holds.
class Cue : public QObject {
public:
    explicit Cue(const Clip& clip) : QObject(QCoreApplication::instance()), m_durationMs(clip.durationMs) {
        m_started.start();
        QIODevice* stream = nullptr;
        if (!playsThroughOwnConnection()) {
            m_sink = std::make_unique<QAudioSink>(currentSoundOutput(), clip.format);
            m_sink->setBufferSize(clip.samples.size());
            stream = m_sink->start();
            if (!stream) {
                m_sink.reset();
                if (!playThroughOwnConnection()) {
                    reportSoundFailure(QStringLiteral("the sound output did not start a stream for the chime"));
                    end();
                    return;
                }
            }
        }
        if (!m_sink) {
            // The whole chime at once: it starts as soon as it is there.
            m_writer = std::make_unique<PulseWriter>(clip.pulseFormat, clip.durationMs);
            m_writer->add(clip.samples);
            m_writer->finish();
            QTimer::singleShot(m_durationMs + kRingOutMs, this, [this] { end(); });
            return;
        }
        QByteArray samples = clip.samples;
        const char silence = clip.format.sampleFormat() == QAudioFormat::UInt8 ? char(0x80) : char(0);
        if (m_sink->bufferSize() > samples.size())
            samples.append(m_sink->bufferSize() - samples.size(), silence);
        for (qint64 written = 0, n = 0; written < samples.size(); written += n) {
            n = stream->write(samples.constData() + written, samples.size() - written);
            if (n <= 0)
                break;
        }
        QTimer::singleShot(m_durationMs + kRingOutMs, this, [this] { end(); });
    }

    // True while the chime itself is still sounding.
    bool isSounding() const { return remainingMs() > 0; }
    // The server starts a stream a little after it was handed over; so much
    // longer is the cue taken to sound.
    int remainingMs() const {
        return m_ended ? 0 : std::max(0, m_durationMs + kStartMs - int(m_started.elapsed()));
    }

    void end() {
        if (m_ended)
            return;
        m_ended = true;
        if (m_sink)
            m_sink->stop();
        m_writer.reset();
        deleteLater();
    }

private:
    // Longer than any output buffer a sound server keeps for a stream.
    static constexpr int kRingOutMs = 1500;
    static constexpr int kStartMs = 80;
    std::unique_ptr<QAudioSink> m_sink;
    std::unique_ptr<PulseWriter> m_writer;
    QElapsedTimer m_started;
    int m_durationMs = 0;
    bool m_ended = false;
};

// The cue played last by any window.
QPointer<Cue> g_sounding;

class CueBackend : public SoundBackend {
public:
    void command(const QString& name, const QString& fileName) override {
        if (name == QLatin1String("open")) {
            if (machineHasSoundOutput())
                m_clip = loadClip(fileName);
        } else if (name == QLatin1String("play")) {
            if (!m_clip)
                return;
            // A cue still sounding gives way: the new one starts from the
            // beginning.
            if (m_last && m_last->isSounding())
                m_last->end();
            m_last = new Cue(*m_clip);
            g_sounding = m_last;
        } else if (name == QLatin1String("close")) {
            m_clip.reset();
        }
        // "prev" needs nothing: every cue starts at the beginning.
    }

private:
    std::optional<Clip> m_clip;
    QPointer<Cue> m_last;
};

}  // namespace

int soundingCueRemainingMs() { return g_sounding ? g_sounding->remainingMs() : 0; }

std::unique_ptr<SoundBackend> makeSystemSoundBackend() {
    return std::make_unique<CueBackend>();
}

SoundPlayer::SoundPlayer(QObject* parent, const QString& name) : QObject(parent) { setObjectName(name); }

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::setCommand(const QString& command) {
    // A long visit sends many cues; the newest few hundred are enough to see
    // what the player was told.
    if (m_commands.size() >= 512)
        m_commands.remove(0, 256);
    m_commands << command;
    if (!m_backend)
        m_backend = services().makeSoundBackend();
    if (m_backend)
        m_backend->command(command, m_fileName);
}
