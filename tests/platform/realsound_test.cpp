// The chime through a real sound server. The test starts its own PulseAudio
// with a silent null sink, records what that sink plays through its monitor
// while a child answers right ten times in ten seconds, and counts the whole
// chimes in the recording.
//
// Run it alone with: ctest --test-dir build -L sound
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "harness.h"
#include "platform/pulseserver.h"
#include "questions/programfiles.h"
#include "platform/services.h"
#include "platform/sound.h"
#include "platform/wave.h"

namespace {

// One chime found in the recording.
struct Heard {
    qsizetype at;  // where the chime's first sample lies in the recording
    double match;  // correlation with the chime file over its whole length
    double tail;   // loudness of its last stretch against the file's
};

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

}  // namespace

TEST(RealSound, EveryRightAnswerSoundsTheWholeChime) {
    if (const char* tool = pulse::missingTool())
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
