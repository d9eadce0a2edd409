// The chime through a real sound server. The test starts its own PulseAudio
// with a silent null sink, records what that sink plays through its monitor
// while a child answers right ten times in ten seconds, and counts the whole
// chimes in the recording.
//
// Run it alone with: ctest --test-dir build -L sound
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "harness.h"
#include "platform/programfiles.h"
#include "platform/services.h"
#include "platform/sound.h"
#include "platform/wave.h"

namespace {

constexpr int kRate = 44100;
const QString kSink = QStringLiteral("suanyuan_test");

double msOf(qsizetype samples) { return samples * 1000.0 / kRate; }
qsizetype samplesOf(double ms) { return static_cast<qsizetype>(ms * kRate / 1000.0); }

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

// One chime found in the recording.
struct Heard {
    qsizetype at;  // where the chime's first sample lies in the recording
    double match;  // correlation with the chime file over its whole length
    double tail;   // loudness of its last stretch against the file's
};

double rms(const std::vector<qint16>& s, qsizetype from, qsizetype to) {
    double sum = 0;
    for (qsizetype i = std::max<qsizetype>(from, 0); i < to && i < qsizetype(s.size()); ++i)
        sum += double(s[i]) * s[i];
    return std::sqrt(sum / std::max<qsizetype>(to - from, 1));
}

// A sound begins where a sample rises above the threshold after silence and
// ends 100 ms before the next such stretch of silence.
std::vector<Heard> findChimes(const std::vector<qint16>& rec, const std::vector<qint16>& chime) {
    constexpr int kThreshold = 200;
    const auto loud = [](qint16 v) { return std::abs(int(v)) > kThreshold; };
    const qsizetype lead = std::find_if(chime.begin(), chime.end(), loud) - chime.begin();
    const qsizetype length = chime.size();
    // The last stretch of the chime, as it fades out.
    const qsizetype tailFrom = samplesOf(370), tailTo = samplesOf(440);
    std::vector<Heard> heard;
    qsizetype i = 0;
    const qsizetype n = rec.size();
    while (i < n) {
        if (!loud(rec[i])) {
            ++i;
            continue;
        }
        // The sound server may shift the samples a little (its mixing,
        // dither, a resampler); the best of the nearby alignments counts.
        double match = -1;
        qsizetype at = i - lead;
        for (qsizetype shift = -samplesOf(3); shift <= samplesOf(3); ++shift) {
            const qsizetype from = i - lead + shift;
            double both = 0, own = 0, theirs = 0;
            for (qsizetype k = 0; k < length; ++k) {
                const double r = from + k >= 0 && from + k < n ? rec[from + k] : 0.0;
                both += r * chime[k];
                own += r * r;
                theirs += double(chime[k]) * chime[k];
            }
            const double m = own > 0 ? both / std::sqrt(own * theirs) : 0.0;
            if (m > match) {
                match = m;
                at = from;
            }
        }
        const double tail = rms(rec, at + tailFrom, at + tailTo) / rms(chime, tailFrom, tailTo);
        heard.push_back({at, match, tail});
        qsizetype last = i;
        while (i < n && i - last < samplesOf(100)) {
            if (loud(rec[i]))
                last = i;
            ++i;
        }
    }
    return heard;
}

std::vector<qint16> chimeSamples() {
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

}  // namespace

TEST(RealSound, EveryRightAnswerSoundsTheWholeChime) {
    for (const char* tool : {"pulseaudio", "parec", "pactl"})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            GTEST_SKIP() << tool << " is not installed; this test needs a PulseAudio server and its tools "
                         << "(apt-get install pulseaudio pulseaudio-utils, as ./run.sh does)";
    const std::vector<qint16> chime = chimeSamples();
    ASSERT_FALSE(chime.empty());

    PulseServer server;
    ASSERT_TRUE(server.start()) << server.log().toStdString();
    // The program finds the server the way a desktop session points to it.
    qputenv("PULSE_SERVER", server.address().toUtf8());
    Harness h;
    services().makeSoundBackend = [] { return makeSystemSoundBackend(); };
    h.random.script({rndFor(6, 10, 1)});  // every question is 6 + 6

    QElapsedTimer clock;
    clock.start();
    Recorder recorder(server, clock);
    ASSERT_TRUE(recorder.isRecording());

    Form* math = h.open("math");
    std::vector<double> enters;
    for (int i = 0; i < 10; ++i) {
        if (i > 0)
            h.click(math, "next");
        math->textBox("output")->clear();
        h.type(math, "output", "12");
        enters.push_back(clock.nsecsElapsed() / 1e6);
        h.enter(math, "output");
        QTest::qWait(1000);
    }
    EXPECT_EQ(h.text(math, "Label2"), QString("你得了100分!"));
    h.click(math, "exit");
    // Long enough for the last cue to ring out and release its stream.
    QTest::qWait(2500);
    const QString streamsLeft = server.ctl({"list", "short", "sink-inputs"});
    const std::vector<qint16> recording = recorder.stop();
    server.stop();
    qunsetenv("PULSE_SERVER");

    const std::vector<Heard> heard = findChimes(recording, chime);
    ASSERT_EQ(heard.size(), 10u) << "chimes heard in " << msOf(recording.size()) / 1000 << " s of recording";
    std::vector<double> delays;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        // Every chime is the file from its first sample to its last.
        EXPECT_GT(heard[i].match, 0.98) << "chime " << i + 1;
        EXPECT_GT(heard[i].tail, 0.9) << "chime " << i + 1 << " lost its end";
        delays.push_back(recorder.startMs() + msOf(heard[i].at) - enters[i]);
    }
    // The player keeps no stream once its window is left and its cue is over.
    EXPECT_TRUE(streamsLeft.trimmed().isEmpty()) << streamsLeft.toStdString();

    std::sort(delays.begin(), delays.end());
    // The sink hands its mix to the monitor as it makes it, so this is the
    // time from the Enter to the chime's first sample in the server's mix,
    // within the some 20 ms that the recording's pieces allow.
    std::printf("Enter to chime in the mix: min %.0f ms, median %.0f ms, max %.0f ms\n",
                delays.front(), delays[delays.size() / 2], delays.back());
}
