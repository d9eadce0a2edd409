#include "platform/speechplayer.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QPointer>
#include <algorithm>

#include "platform/pulsewriter.h"
#include "platform/sound.h"
#include "platform/soundoutput.h"

namespace {

// How long the sink holds: enough to ride over a busy moment of the event
// loop, short enough that a short sentence starts at once (the server
// starts a stream once this much is there).
constexpr int kBufferMs = 250;
// Longer than any output buffer a sound server keeps for a stream.
constexpr int kRingOutMs = 1500;

}  // namespace

SpeechPlayer::SpeechPlayer(QObject* parent) : QObject(parent) {
    m_feed.setInterval(20);
    connect(&m_feed, &QTimer::timeout, this, [this] { feed(); });
}

SpeechPlayer::~SpeechPlayer() { stop(); }

void SpeechPlayer::add(int rate, const QByteArray& piece, bool last) {
    if (m_writer) {
        m_writer->add(piece);
        if (last)
            m_writer->finish();
        return;
    }
    m_pending += piece;
    m_synthesised = last;
    if (!m_sink && !m_waiting)
        begin(rate);
    else if (m_sink)
        feed();
}

void SpeechPlayer::begin(int rate) {
    // A chime that is sounding is let finish: the two never overlap.
    if (const int wait = soundingCueRemainingMs(); wait > 0) {
        m_waiting = true;
        QTimer::singleShot(wait, this, [this, rate, sentence = m_sentence] {
            if (sentence != m_sentence)
                return;
            m_waiting = false;
            begin(rate);
        });
        return;
    }
    QAudioFormat format;
    format.setSampleRate(rate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!playsThroughOwnConnection()) {
        m_sink = new QAudioSink(currentSoundOutput(), format, this);
        m_sink->setBufferSize(format.bytesForDuration(kBufferMs * 1000));
        m_stream = m_sink->start();
        if (!m_stream) {
            m_sink->deleteLater();
            m_sink = nullptr;
            if (!playThroughOwnConnection()) {
                reportSoundFailure(QStringLiteral("the sound output did not start a stream for reading aloud"));
                stop();
                return;
            }
        }
    }
    if (!m_sink) {
        m_writer = std::make_unique<PulseWriter>(PulseWriter::Format{.rate = rate}, kBufferMs);
        m_writer->add(m_pending);
        m_pending.clear();
        if (m_synthesised)
            m_writer->finish();
        return;
    }
    m_bytesPerMs = format.bytesForDuration(1000) / 1000.0;
    m_written = 0;
    m_started.start();
    feed();
    m_feed.start();
}

void SpeechPlayer::feed() {
    if (!m_sink || !m_stream)
        return;
    if (m_synthesised && m_written + m_pending.size() < m_sink->bufferSize()) {
        // A sentence shorter than the buffer is padded with silence, or the
        // server would never start it.
        m_pending.append(m_sink->bufferSize() - m_written - m_pending.size(), char(0));
    }
    while (!m_pending.isEmpty()) {
        const qint64 room = m_sink->bytesFree();
        if (room <= 0)
            break;
        const qint64 n = m_stream->write(m_pending.constData(), std::min<qint64>(room, m_pending.size()));
        if (n <= 0)
            break;
        m_pending.remove(0, n);
        m_written += n;
    }
    if (m_synthesised && m_pending.isEmpty() && m_feed.isActive()) {
        m_feed.stop();
        // The sound has surely left the server once its length and the
        // server's own buffering have passed; stopping earlier would cut off
        // the end.
        const int left = int(m_written / m_bytesPerMs) - int(m_started.elapsed()) + kRingOutMs;
        QTimer::singleShot(std::max(left, 0), m_sink, [this, sink = QPointer(m_sink)] {
            if (sink == m_sink)
                stop();
        });
    }
}

void SpeechPlayer::stop() {
    ++m_sentence;
    m_feed.stop();
    m_pending.clear();
    m_synthesised = false;
    m_waiting = false;
    m_writer.reset();
    if (m_sink) {
        m_sink->stop();
        m_sink->deleteLater();
    }
    m_sink = nullptr;
    m_stream = nullptr;
}
