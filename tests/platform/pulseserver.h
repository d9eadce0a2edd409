#pragma once

// A PulseAudio server of a test's own, with a silent sink whose monitor the
// test records: what the program played, on the test's clock.
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "questions/programfiles.h"
#include "platform/wave.h"

namespace pulse {

// The first of the server's tools that is not installed, if any.
inline const char* missingTool() {
    for (const char* tool : {"pulseaudio", "parec", "pactl"})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            return tool;
    return nullptr;
}

inline constexpr int kRate = 44100;
inline const QString kSink = QStringLiteral("suanyuan_test");

inline double msOf(qsizetype samples) { return samples * 1000.0 / kRate; }
inline qsizetype samplesOf(double ms) { return static_cast<qsizetype>(ms * kRate / 1000.0); }

// A PulseAudio server of the test's own: its own runtime folder and socket,
// one mono null sink at the chime's rate, ended by its process id.
class PulseServer {
public:
    ~PulseServer() { stop(); }

    bool start() {
        if (!m_dir.isValid())
            return false;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", m_dir.path());
        env.insert("HOME", m_dir.path());
        env.remove("PULSE_SERVER");
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        // The sink does not rewind. A sink that rewinds to bring a new stream
        // in sooner rewrites a mix its monitor has already passed on: a
        // loudspeaker would play the new mix, the recording keeps the old one
        // and loses the start of the chime.
        const QString sink = "module-null-sink sink_name=" + kSink + " rate=44100 channels=1 format=s16le norewinds=1";
        m_process.start("pulseaudio",
                        {"--daemonize=no", "-n", "--exit-idle-time=-1", "--use-pid-file=no", "--log-target=stderr",
                         "--load=" + sink,
                         "--load=module-native-protocol-unix auth-anonymous=1 socket=" + m_dir.filePath("native")});
        if (!m_process.waitForStarted(5000))
            return false;
        for (int i = 0; i < 100 && m_process.state() == QProcess::Running; ++i) {
            if (QFile::exists(m_dir.filePath("native")) && ctl({"info"}).contains(kSink))
                return true;
            QTest::qWait(100);
        }
        return false;
    }

    void stop() {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(1000);
    }

    QString address() const { return "unix:" + m_dir.filePath("native"); }
    QString log() { return QString::fromLocal8Bit(m_process.readAll()); }

    // What `pactl` answers when asked `args` of this server.
    QString ctl(const QStringList& args) const {
        QProcess pactl;
        pactl.start("pactl", QStringList{"--server=" + address()} + args);
        pactl.waitForFinished(5000);
        return QString::fromLocal8Bit(pactl.readAllStandardOutput());
    }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
};

// Records the sink's monitor as raw 16-bit mono samples, noting when each
// piece arrived, so a sample can be placed on the test's clock.
class Recorder {
public:
    Recorder(const PulseServer& server, const QElapsedTimer& clock) : m_clock(clock) {
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] {
            m_data += m_process.readAllStandardOutput();
            // The newest sample was recorded at the latest now: the earliest
            // such bound over all pieces places the recording's start best.
            const double start = m_clock.nsecsElapsed() / 1e6 - msOf(m_data.size() / 2);
            m_start = std::min(m_start, start);
        });
        m_process.start("parec", {"--server=" + server.address(), "--device=" + kSink + ".monitor",
                                  "--format=s16le", "--rate=44100", "--channels=1", "--raw", "--latency-msec=20"});
    }
    ~Recorder() { stop(); }

    // Waits for the first samples.
    bool isRecording() {
        for (int i = 0; i < 100 && m_data.isEmpty() && m_process.state() != QProcess::NotRunning; ++i)
            QTest::qWait(50);
        return !m_data.isEmpty();
    }

    std::vector<qint16> stop() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000))
                m_process.kill();
            m_data += m_process.readAllStandardOutput();
        }
        std::vector<qint16> samples(m_data.size() / 2);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = qFromLittleEndian<qint16>(m_data.constData() + 2 * i);
        return samples;
    }

    // When the recording began, in milliseconds of the test's clock.
    double startMs() const { return m_start; }

private:
    const QElapsedTimer& m_clock;
    QProcess m_process;
    QByteArray m_data;
    double m_start = 1e300;
};

inline double rms(const std::vector<qint16>& s, qsizetype from, qsizetype to) {
    double sum = 0;
    for (qsizetype i = std::max<qsizetype>(from, 0); i < to && i < qsizetype(s.size()); ++i)
        sum += double(s[i]) * s[i];
    return std::sqrt(sum / std::max<qsizetype>(to - from, 1));
}

// The chime file's samples, as the test's sink plays them.
inline std::vector<qint16> chimeSamples() {
    QFile file(programfiles::path("Correct0.wav"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const std::optional<Wave> wave = readWave(file.readAll());
    if (!wave || wave->sampleRate != kRate || wave->channels != 1 || wave->bitsPerSample != 16)
        return {};
    std::vector<qint16> samples(wave->samples.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = qFromLittleEndian<qint16>(wave->samples.constData() + 2 * i);
    return samples;
}

}  // namespace pulse

using namespace pulse;
