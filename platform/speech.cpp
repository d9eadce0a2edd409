#include "platform/speech.h"

#include <QAudioSink>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMediaDevices>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>
#include <functional>
#include <mutex>

#include "platform/sound.h"

namespace {

// The engine keeps its state in globals: every use of it, from whichever
// thread, holds this lock, and it is set up once.
std::mutex g_engineLock;
int g_sampleRate = 0;  // 0: not started; -1: failed to start

// Where the synthesis callback puts its samples, and when to stop early.
struct Synthesis {
    QByteArray* samples = nullptr;
    std::function<bool(QByteArray&)> onChunk;  // false: stop synthesising
    int stopAfterBytes = 0;
};
Synthesis* g_synthesis = nullptr;

int onSamples(short* wav, int count, espeak_EVENT*) {
    if (!g_synthesis || !wav || count <= 0)
        return 0;
    Synthesis& s = *g_synthesis;
    s.samples->append(reinterpret_cast<const char*>(wav), qsizetype(count) * 2);
    if (s.onChunk && !s.onChunk(*s.samples))
        return 1;
    return s.stopAfterBytes > 0 && s.samples->size() >= s.stopAfterBytes ? 1 : 0;
}

// The engine's own search for its data: ESPEAK_DATA_PATH (the folder or its
// espeak-ng-data), else the home folder's espeak-ng-data, else the folder it
// was built for. Only looks; the lock is held.
QString dataFolderLocked() {
    espeak_ng_InitializePath(nullptr);
    const char* path = nullptr;
    espeak_Info(&path);
    return path ? QString::fromLocal8Bit(path) : QString();
}

// Why the engine cannot speak Mandarin from its data folder; empty when it
// has every file the Mandarin voice reads. Without these files the engine
// would print its own complaint and read nothing. The lock is held.
QString missingDataLocked() {
    const QString folder = dataFolderLocked();
    for (const char* file : {"phontab", "phonindex", "phondata", "intonations", "cmn_dict"})
        if (!QFileInfo::exists(folder + '/' + QLatin1String(file)))
            return QStringLiteral("the speech engine's data %1 is missing (install espeak-ng-data)")
                .arg(folder + '/' + QLatin1String(file));
    if (!QFileInfo::exists(folder + QStringLiteral("/lang/sit/cmn-Latn-pinyin")))
        return QStringLiteral("the speech engine has no Mandarin voice in %1 (install espeak-ng-data)").arg(folder);
    return {};
}

// Starts the engine with the Mandarin voice at the reading rate; the lock is
// held. An empty answer means it speaks.
QString startEngine() {
    if (g_sampleRate > 0)
        return {};
    if (g_sampleRate < 0)
        return QStringLiteral("the speech engine did not start");
    if (const QString missing = missingDataLocked(); !missing.isEmpty()) {
        g_sampleRate = -1;
        return missing;
    }
    // Without its data the engine would end the whole program; asked not
    // to, it reports a rate of 0 instead.
    const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 50, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0) {
        g_sampleRate = -1;
        return QStringLiteral("the speech engine could not read its data in %1").arg(dataFolderLocked());
    }
    if (espeak_SetVoiceByName(speech::kVoice) != EE_OK) {
        g_sampleRate = -1;
        return QStringLiteral("the speech engine has no voice %1").arg(QString::fromLatin1(speech::kVoice));
    }
    espeak_SetParameter(espeakRATE, speech::kRate, 0);
    espeak_SetSynthCallback(&onSamples);
    g_sampleRate = rate;
    return {};
}

// Synthesises with the lock held and the engine started.
void synthesiseLocked(const QByteArray& utf8, Synthesis& s) {
    g_synthesis = &s;
    espeak_Synth(utf8.constData(), utf8.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
    g_synthesis = nullptr;
}

void reportSilence(const QString& why) {
    std::fprintf(stderr, "suanyuan: reading aloud is off: %s\n", why.toLocal8Bit().constData());
}

// How long the sink holds: enough to ride over a busy moment of the event
// loop, short enough that a short sentence starts at once (the server
// starts a stream once this much is there).
constexpr int kBufferMs = 250;
// Longer than any output buffer a sound server keeps for a stream.
constexpr int kRingOutMs = 1500;

// The real speech. The engine lives on a worker thread of its own: the GUI
// thread hands it a sentence and gets the samples back piece by piece as
// they are made, and writes them to the sound server; it never waits for
// the engine.
class SystemSpeech : public Speech {
public:
    SystemSpeech() : m_worker(new QObject) {
        m_thread.setObjectName(QStringLiteral("speech"));
        m_worker->moveToThread(&m_thread);
        QObject::connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
        m_feed.setInterval(20);
        QObject::connect(&m_feed, &QTimer::timeout, this, [this] { feed(); });
    }

    ~SystemSpeech() override {
        ++m_current;  // a synthesis under way stops at its next piece
        // A worker whose thread never started (no voice, no sound output) is
        // never handed to the thread's end, which deletes it otherwise.
        const bool started = m_thread.isRunning() || m_thread.isFinished();
        m_thread.quit();
        m_thread.wait();
        if (!started)
            delete m_worker;
    }

    bool isAvailable() override {
        if (!m_checked) {
            m_checked = true;
            QString why = speech::missingData();
            if (why.isEmpty() && !machineHasSoundOutput())
                why = QStringLiteral("there is no sound output");
            m_available = why.isEmpty();
            if (!m_available)
                reportSilence(why);
            else
                startWorker();
        }
        return m_available;
    }

    void say(const QString& sentence) override {
        stop();
        if (!isAvailable() || sentence.isEmpty())
            return;
        const int id = m_current;
        QMetaObject::invokeMethod(m_worker, [this, id, sentence] { work(id, sentence); });
    }

    void stop() override {
        ++m_current;
        endPlaying();
    }

private:
    void startWorker() {
        m_thread.start();
        // The engine starts at once but off the GUI thread, so that the
        // first press of a speaker is not slowed by loading the voice.
        QMetaObject::invokeMethod(m_worker, [this] {
            std::lock_guard lock(g_engineLock);
            const QString why = startEngine();
            if (!why.isEmpty())
                QMetaObject::invokeMethod(this, [this, why] { giveUp(why); });
        });
    }

    // On the worker thread.
    void work(int id, const QString& sentence) {
        if (id != m_current)
            return;
        std::lock_guard lock(g_engineLock);
        if (!startEngine().isEmpty())
            return;
        const int rate = g_sampleRate;
        QByteArray samples;
        Synthesis s;
        s.samples = &samples;
        s.onChunk = [this, id, rate](QByteArray& made) {
            if (id != m_current)
                return false;
            QMetaObject::invokeMethod(this, [this, id, rate, piece = made] { arrived(id, rate, piece, false); });
            made.clear();
            return true;
        };
        synthesiseLocked(sentence.toUtf8(), s);
        QMetaObject::invokeMethod(this, [this, id, rate] { arrived(id, rate, {}, true); });
    }

    void giveUp(const QString& why) {
        if (!m_available)
            return;
        m_available = false;
        stop();
        reportSilence(why);
        emit lost();
    }

    // On the GUI thread: a piece of the sentence `id`.
    void arrived(int id, int rate, const QByteArray& piece, bool last) {
        if (id != m_current)
            return;
        m_pending += piece;
        m_synthesised = last;
        if (!m_sink && !m_waiting)
            begin(rate);
        else if (m_sink)
            feed();
    }

    void begin(int rate) {
        // A chime that is sounding is let finish: the two never overlap.
        if (const int wait = soundingCueRemainingMs(); wait > 0) {
            m_waiting = true;
            const int id = m_current;
            QTimer::singleShot(wait, this, [this, id, rate] {
                m_waiting = false;
                if (id == m_current)
                    begin(rate);
            });
            return;
        }
        QAudioFormat format;
        format.setSampleRate(rate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        m_sink = new QAudioSink(QMediaDevices::defaultAudioOutput(), format, this);
        m_sink->setBufferSize(format.bytesForDuration(kBufferMs * 1000));
        m_stream = m_sink->start();
        if (!m_stream) {
            endPlaying();
            return;
        }
        m_bytesPerMs = format.bytesForDuration(1000) / 1000.0;
        m_written = 0;
        m_started.start();
        feed();
        m_feed.start();
    }

    void feed() {
        if (!m_sink || !m_stream)
            return;
        if (m_synthesised && m_written + m_pending.size() < m_sink->bufferSize()) {
            // A sentence shorter than the buffer is padded with silence, or
            // the server would never start it.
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
            // server's own buffering have passed; stopping earlier would cut
            // off the end.
            const int left = int(m_written / m_bytesPerMs) - int(m_started.elapsed()) + kRingOutMs;
            QTimer::singleShot(std::max(left, 0), m_sink, [this, sink = QPointer(m_sink)] {
                if (sink == m_sink)
                    endPlaying();
            });
        }
    }

    void endPlaying() {
        m_feed.stop();
        m_pending.clear();
        m_synthesised = false;
        m_waiting = false;
        if (m_sink) {
            m_sink->stop();
            m_sink->deleteLater();
        }
        m_sink = nullptr;
        m_stream = nullptr;
    }

    QThread m_thread;
    QObject* m_worker;
    std::atomic<int> m_current{0};
    bool m_checked = false;
    bool m_available = false;
    QAudioSink* m_sink = nullptr;
    QIODevice* m_stream = nullptr;
    QByteArray m_pending;
    bool m_synthesised = false;
    bool m_waiting = false;
    qint64 m_written = 0;
    double m_bytesPerMs = 44.1;
    QElapsedTimer m_started;
    QTimer m_feed;
};

}  // namespace

std::unique_ptr<Speech> makeSystemSpeech() { return std::make_unique<SystemSpeech>(); }

Speech* systemSpeech() {
    static QPointer<Speech> speech;
    if (!speech) {
        speech = makeSystemSpeech().release();
        speech->setParent(QCoreApplication::instance());
    }
    return speech;
}

namespace speech {

QString dataFolder() {
    std::lock_guard lock(g_engineLock);
    return dataFolderLocked();
}

QString missingData() {
    std::lock_guard lock(g_engineLock);
    return missingDataLocked();
}
QString phonemes(const QString& text) {
    std::lock_guard lock(g_engineLock);
    if (!startEngine().isEmpty())
        return {};
    const QByteArray utf8 = text.toUtf8();
    const void* at = utf8.constData();
    QStringList clauses;
    while (at) {
        const char* clause = espeak_TextToPhonemes(&at, espeakCHARS_UTF8, 0);
        if (clause && *clause)
            clauses << QString::fromUtf8(clause).trimmed();
    }
    return clauses.join(QLatin1Char(' '));
}

QByteArray synthesise(const QString& text, int stopAfterMs) {
    std::lock_guard lock(g_engineLock);
    if (!startEngine().isEmpty())
        return {};
    QByteArray samples;
    Synthesis s;
    s.samples = &samples;
    s.stopAfterBytes = stopAfterMs > 0 ? int(qint64(stopAfterMs) * g_sampleRate / 1000 * 2) : 0;
    synthesiseLocked(text.toUtf8(), s);
    return samples;
}

int sampleRate() {
    std::lock_guard lock(g_engineLock);
    startEngine();
    return std::max(g_sampleRate, 0);
}

}  // namespace speech
