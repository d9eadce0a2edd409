// Reading aloud through a real sound server: the test starts its own
// PulseAudio with a silent sink, records what the sink plays, and looks in
// the recording for the question read on a press of the speaker, for the
// praise after the chime (never over it) and for the wrong answer's text;
// then for the speaker and the chime once the server has been restarted,
// and for the program itself, started with reading on, ending cleanly.
//
// Run it alone with: ctest --test-dir build -L sound
#include <QProcess>
#include <QStandardPaths>
#include <cstdio>
#include <string>

#include "questions/programfiles.h"
#include "harness.h"
#include "platform/pulseserver.h"
#include "platform/services.h"
#include "platform/sound.h"
#include "platform/speechengine.h"
#include "platform/systemspeech.h"
#include "shell/xserver.h"

namespace {

// What the machine lacks for speaking through a real sound server, in words;
// empty when it has everything.
std::string whatSpeakingNeeds() {
    if (const char* tool = pulse::missingTool())
        return std::string(tool) + " is not installed; this test needs a PulseAudio server and its tools "
                                   "(apt-get install pulseaudio pulseaudio-utils, as ./run.sh does)";
    if (const QString missing = speech::missingData(); !missing.isEmpty())
        return missing.toStdString() + " (apt-get install espeak-ng-data, as ./run.sh does)";
    return {};
}

constexpr double kLoud = 400;  // RMS of a 10 ms stretch that is not silence

// Where, on the test's clock, the first stretch of sound at or after `fromMs`
// begins; a negative number when there is none before `toMs`.
double firstSound(const std::vector<qint16>& rec, double recStartMs, double fromMs, double toMs) {
    const qsizetype stretch = samplesOf(10);
    for (qsizetype at = std::max<qsizetype>(samplesOf(fromMs - recStartMs), 0);
         at + stretch <= qsizetype(rec.size()) && recStartMs + msOf(at) < toMs; at += stretch / 2)
        if (rms(rec, at, at + stretch) > kLoud)
            return recStartMs + msOf(at);
    return -1;
}

// How many milliseconds between `fromMs` and `toMs` are sound.
double soundBetween(const std::vector<qint16>& rec, double recStartMs, double fromMs, double toMs) {
    const qsizetype stretch = samplesOf(10);
    double ms = 0;
    for (qsizetype at = std::max<qsizetype>(samplesOf(fromMs - recStartMs), 0);
         at + stretch <= qsizetype(rec.size()) && recStartMs + msOf(at) < toMs; at += stretch)
        if (rms(rec, at, at + stretch) > kLoud)
            ms += 10;
    return ms;
}

// The best match of the chime file with the recording around `at`, where
// the chime's first loud stretch was found.
double chimeMatch(const std::vector<qint16>& rec, const std::vector<qint16>& chime, qsizetype at) {
    double best = -1;
    for (qsizetype shift = -samplesOf(40); shift <= samplesOf(20); ++shift) {
        double both = 0, own = 0, theirs = 0;
        for (qsizetype k = 0; k < qsizetype(chime.size()); ++k) {
            const qsizetype i = at + shift + k;
            const double r = i >= 0 && i < qsizetype(rec.size()) ? rec[i] : 0.0;
            both += r * chime[k];
            own += r * r;
            theirs += double(chime[k]) * chime[k];
        }
        best = std::max(best, own > 0 ? both / std::sqrt(own * theirs) : 0.0);
    }
    return best;
}

}  // namespace

TEST(RealSound, ReadingAloudIsHeardAndWaitsForTheChime) {
    if (const std::string missing = whatSpeakingNeeds(); !missing.empty())
        GTEST_SKIP() << missing;
    const std::vector<qint16> chime = chimeSamples();
    ASSERT_FALSE(chime.empty());

    PulseServer server;
    ASSERT_TRUE(server.start()) << server.log().toStdString();
    qputenv("PULSE_SERVER", server.address().toUtf8());
    auto speech = std::make_unique<SystemSpeech>();
    Harness h;
    services().makeSoundBackend = [] { return makeSystemSoundBackend(); };
    services().speech = [&speech] { return speech.get(); };
    h.random.script({rndFor(6, 10, 1)});  // every question is 6 + 6

    QElapsedTimer clock;
    clock.start();
    Recorder recorder(server, clock);
    ASSERT_TRUE(recorder.isRecording());
    const auto now = [&clock] { return clock.nsecsElapsed() / 1e6; };

    Form* math = h.open("math");
    ASSERT_TRUE(math->control("speaker")->isVisible());
    QTest::qWait(1000);  // the engine starts when the first speaker is made

    const double press = now();
    h.click(math, "speaker");
    QTest::qWait(4000);

    services().readAloud = true;
    h.type(math, "output", "12");
    const double enter = now();
    h.enter(math, "output");
    QTest::qWait(4500);

    h.click(math, "next");
    QTest::qWait(4000);
    h.answer(math, "output", "5");
    const double wrong = now();
    QTest::qWait(3500);

    const std::vector<qint16> rec = recorder.stop();
    server.stop();
    qunsetenv("PULSE_SERVER");
    const double start = recorder.startMs();

    // The question, on a press of the speaker.
    const double question = firstSound(rec, start, press - 500, press + 2000);
    ASSERT_GE(question, 0) << "nothing heard after the press of the speaker";
    EXPECT_GT(soundBetween(rec, start, press, press + 4000), 800);

    // The chime first, whole and alone, then the praise. The recording's
    // place on the test's clock is known to within a few hundred
    // milliseconds only (the sink's monitor may hand over a backlog at
    // first), so the chime is looked for from a little before the Enter, in
    // the silence after the question.
    const double chimeAt = firstSound(rec, start, enter - 1000, enter + 2000);
    ASSERT_GE(chimeAt, 0) << "no chime after the right answer";
    const qsizetype chimeSample = samplesOf(chimeAt - start);
    EXPECT_GT(chimeMatch(rec, chime, chimeSample), 0.95) << "the chime is not heard alone";
    const double chimeEnd = chimeAt + msOf(chime.size());
    const double praise = firstSound(rec, start, chimeEnd + 30, chimeEnd + 2000);
    ASSERT_GE(praise, 0) << "no praise after the chime";
    EXPECT_GT(soundBetween(rec, start, chimeEnd, chimeEnd + 4000), 800);

    // The wrong answer's text.
    const double wrongSaid = firstSound(rec, start, wrong - 500, wrong + 2000);
    ASSERT_GE(wrongSaid, 0) << "the wrong answer's text is not heard";
    EXPECT_GT(soundBetween(rec, start, wrong, wrong + 3500), 500);

    // The sink hands its mix to the monitor as it makes it: these are the
    // times from the press or the Enter to the first sound in the mix, as
    // far as the recording can be placed on the test's clock (see above);
    // bench_speech measures the press to the first sample.
    std::printf("speaker press to speech: %.0f ms; Enter to chime: %.0f ms; chime end to praise: %.0f ms; "
                "wrong answer to its text: %.0f ms\n",
                question - press, chimeAt - enter, praise - chimeEnd, wrongSaid - wrong);
}


// The sound server goes away and comes back (ended by its process id and
// started again, as after a crash or a restart of the desktop's sound): the
// next press of the speaker is heard on the new server, and so is the next
// chime. Nothing hangs while it is away, and no box is shown.
TEST(RealSound, ARestartedSoundServerIsUsedAgain) {
    if (const std::string missing = whatSpeakingNeeds(); !missing.empty())
        GTEST_SKIP() << missing;
    const std::vector<qint16> chime = chimeSamples();
    ASSERT_FALSE(chime.empty());

    PulseServer server;
    ASSERT_TRUE(server.start()) << server.log().toStdString();
    qputenv("PULSE_SERVER", server.address().toUtf8());
    auto speech = std::make_unique<SystemSpeech>();
    Harness h;
    services().makeSoundBackend = [] { return makeSystemSoundBackend(); };
    services().speech = [&speech] { return speech.get(); };
    h.random.script({rndFor(6, 10, 1)});  // every question is 6 + 6

    QElapsedTimer clock;
    clock.start();
    const auto now = [&clock] { return clock.nsecsElapsed() / 1e6; };
    Form* math = h.open("math");
    ASSERT_TRUE(math->control("speaker")->isVisible());
    QTest::qWait(1000);  // the engine starts when the first speaker is made
    {
        Recorder before(server, clock);
        ASSERT_TRUE(before.isRecording());
        const double press = now();
        h.click(math, "speaker");
        QTest::qWait(3000);
        const std::vector<qint16> rec = before.stop();
        ASSERT_GE(firstSound(rec, before.startMs(), press - 500, press + 2500), 0)
            << "nothing heard before the server was restarted";
    }

    // Away: a press and a right answer while there is no server change
    // nothing and hold nothing up.
    server.stop();
    const double away = now();
    h.click(math, "speaker");
    h.answer(math, "output", "12");
    EXPECT_LT(now() - away, 1000) << "the program waited for the server that is gone";
    QTest::qWait(500);
    h.click(math, "next");

    ASSERT_TRUE(server.start()) << server.log().toStdString();
    Recorder after(server, clock);
    ASSERT_TRUE(after.isRecording());
    QTest::qWait(500);
    const double press = now();
    h.click(math, "speaker");
    QTest::qWait(4000);
    h.type(math, "output", "12");
    const double enter = now();
    h.enter(math, "output");
    QTest::qWait(2000);
    const std::vector<qint16> rec = after.stop();
    server.stop();
    qunsetenv("PULSE_SERVER");

    const double start = after.startMs();
    const double question = firstSound(rec, start, press - 500, press + 2500);
    ASSERT_GE(question, 0) << "the speaker is not heard on the restarted server";
    EXPECT_GT(soundBetween(rec, start, press, press + 4000), 800);
    const double chimeAt = firstSound(rec, start, enter - 1000, enter + 1500);
    ASSERT_GE(chimeAt, 0) << "the chime is not heard on the restarted server";
    EXPECT_GT(chimeMatch(rec, chime, samplesOf(chimeAt - start)), 0.95);
    EXPECT_TRUE(h.messages.isEmpty()) << h.messages.join('\n').toStdString();
    std::printf("after the restart: speaker press to speech %.0f ms, Enter to chime %.0f ms\n", question - press,
                chimeAt - enter);
}

// The built program, as a child uses it with reading on: against a sound
// server of the test's own and on an X server of the test's own, it goes
// through the start screen and two menus to the drill, reads its question
// aloud, and ends when asked to, with status 0 and, in a sanitized build
// (whose tests run the sanitized program beside them), no report of the
// sanitizers: everything it made for speaking is gone before it ends.
TEST(RealSound, TheProgramThatHasReadAloudEndsCleanly) {
    if (const std::string missing = whatSpeakingNeeds(); !missing.empty())
        GTEST_SKIP() << missing;
    for (const char* tool : {"Xvfb", "xdotool"})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            GTEST_SKIP() << tool << " is not installed; this test needs an X server and a way to click on it "
                         << "(apt-get install xvfb xdotool)";
    PulseServer sound;
    ASSERT_TRUE(sound.start()) << sound.log().toStdString();
    QProcess display;
    const QString name = startXvfb(display, QSize(1024, 768), 95);
    ASSERT_FALSE(name.isEmpty());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        env.remove(variable);
    env.insert("DISPLAY", name);
    env.insert("PULSE_SERVER", sound.address());
    QElapsedTimer clock;
    clock.start();
    Recorder recorder(sound, clock);
    ASSERT_TRUE(recorder.isRecording());
    QProcess run;
    run.setProcessEnvironment(env);
    run.start(programfiles::folder() + "/suanyuan", {"--scale", "1", "--read-aloud"});
    ASSERT_TRUE(run.waitForStarted());
    // Clicks at a point of the visible window titled `title`, in pixels of
    // its layout (twips / 15); without a point, only waits for the window.
    const auto clickIn = [&env](const QString& title, int x, int y) {
        QProcess find;
        find.setProcessEnvironment(env);
        find.start("xdotool", {"search", "--sync", "--onlyvisible", "--name", "^" + title + "$"});
        if (!find.waitForFinished(30000))
            find.kill();
        const QString window = QString::fromLocal8Bit(find.readAllStandardOutput()).section('\n', 0, 0).trimmed();
        if (window.isEmpty())
            return false;
        if (x >= 0) {
            QProcess click;
            click.setProcessEnvironment(env);
            click.start("xdotool", {"mousemove", "--window", window, QString::number(x), QString::number(y), "click",
                                    "1"});
            click.waitForFinished(5000);
        }
        return true;
    };
    EXPECT_TRUE(clickIn("小学生学习辅导软件", 196, 200));  // the welcome text
    EXPECT_TRUE(clickIn("童趣算苑", 68, 88));               // 加减乘除
    EXPECT_TRUE(clickIn("加减乘除", 80, 40));               // 加减乘除
    EXPECT_TRUE(clickIn("100以内的加减乘除", -1, -1));      // the drill is shown
    const double shown = clock.nsecsElapsed() / 1e6;
    QTest::qWait(5000);  // its question is read
    run.terminate();
    const bool ended = run.waitForFinished(30000);
    if (!ended) {
        run.kill();
        run.waitForFinished(5000);
    }
    const std::vector<qint16> rec = recorder.stop();
    display.terminate();
    display.waitForFinished(5000);
    const QString errors = QString::fromLocal8Bit(run.readAllStandardError());

    EXPECT_GT(soundBetween(rec, recorder.startMs(), shown - 2000, shown + 5000), 800) << "no question was heard";
    ASSERT_TRUE(ended);
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), 0) << errors.toStdString();
    EXPECT_FALSE(errors.contains("Sanitizer")) << errors.toStdString();
    EXPECT_FALSE(errors.contains("runtime error")) << errors.toStdString();
}
