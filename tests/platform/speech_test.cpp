// The speech engine itself, started for real: espeak-ng's Mandarin voice,
// and the program without the engine's data.
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>

#include "harness.h"
#include "platform/services.h"
#include "platform/speechengine.h"
#include "platform/systemspeech.h"
#include "shell/program.h"

namespace {

#define SKIP_WITHOUT_VOICE()                                                                                   \
    if (const QString missing = speech::missingData(); !missing.isEmpty())                                    \
    GTEST_SKIP() << missing.toStdString() << "; this test needs espeak-ng's data (apt-get install espeak-ng-data, " \
                 << "as ./run.sh does)"

}  // namespace

// The engine's own phonemes: Mandarin syllables with their tones, nothing
// read as English.
TEST(SpeechEngine, ReadsMandarinWithItsTones) {
    SKIP_WITHOUT_VOICE();
    const QString phonemes = speech::phonemes(QStringLiteral("对了，真聪明！"));
    SCOPED_TRACE(phonemes.toStdString());
    EXPECT_FALSE(phonemes.contains(QStringLiteral("(en)")));
    QStringList tones;
    const QRegularExpression tone(QStringLiteral("[a-zA-Z@&.;:]+([1-5]{2,3})"));
    for (auto it = tone.globalMatch(phonemes); it.hasNext();)
        tones << it.next().captured(1);
    // 对 dui4, 了 le (neutral), 真 zhen1, 聪 cong1, 明 ming2.
    EXPECT_EQ(tones, QStringList({"51", "11", "55", "55", "35"}));
}

// A question gives well over a second of sound that is not silence.
TEST(SpeechEngine, ASentenceGivesASecondOfSound) {
    SKIP_WITHOUT_VOICE();
    const QByteArray pcm = speech::synthesise(QStringLiteral("原来有9只船，开走了3只船，还剩几只船？"));
    const int rate = speech::sampleRate();
    ASSERT_GT(rate, 0);
    const auto* samples = reinterpret_cast<const qint16*>(pcm.constData());
    const qsizetype count = pcm.size() / 2;
    // Stretches of 10 ms that are clearly louder than silence.
    const qsizetype stretch = rate / 100;
    int loud = 0;
    for (qsizetype from = 0; from + stretch <= count; from += stretch) {
        double sum = 0;
        for (qsizetype i = from; i < from + stretch; ++i)
            sum += double(samples[i]) * samples[i];
        if (std::sqrt(sum / stretch) > 300)
            ++loud;
    }
    EXPECT_GE(loud * 10, 1000) << "ms of sound in " << count * 1000 / rate << " ms";
}

// A synthesis can stop early: the first 100 ms are there at once.
TEST(SpeechEngine, StopsAfterTheFirstPiece) {
    SKIP_WITHOUT_VOICE();
    const QByteArray pcm = speech::synthesise(QStringLiteral("一年级4个班的人数统计如下，哪个班的人数最多？"), 100);
    const qsizetype ms = pcm.size() / 2 * 1000 / speech::sampleRate();
    EXPECT_GE(ms, 100);
    EXPECT_LT(ms, 1000);
}

// With the engine's data out of reach the program runs as before: the real
// speech says it cannot speak in one line, every speaker is hidden, and
// every window takes its answer.
TEST(SpeechEngine, WithoutItsDataTheProgramRunsSilently) {
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    const QByteArray before = qgetenv("ESPEAK_DATA_PATH");
    qputenv("ESPEAK_DATA_PATH", empty.path().toLocal8Bit());
    auto speech = std::make_unique<SystemSpeech>();
    testing::internal::CaptureStderr();
    {
        Harness h;
        services().speech = [&speech] { return speech.get(); };
        services().readAloud = true;
        for (const WindowRow& e : exercises()) {
            SCOPED_TRACE(e.name);
            Form* form = h.open(e.name);
            ASSERT_NE(form, nullptr);
            EXPECT_FALSE(form->control("speaker")->isVisible());
            if (form->hasControl("output"))
                h.answer(form, "output", "1");
            h.forms.unload(e.name);
            h.settle();
        }
        EXPECT_FALSE(h.open("mathmain")->control("readAloud")->isVisible());
    }
    const QString said = QString::fromLocal8Bit(testing::internal::GetCapturedStderr());
    if (before.isNull())
        qunsetenv("ESPEAK_DATA_PATH");
    else
        qputenv("ESPEAK_DATA_PATH", before);
    // One line, naming what is missing; nothing else from the engine.
    EXPECT_EQ(said.count(QStringLiteral("suanyuan: reading aloud is off: ")), 1) << said.toStdString();
    EXPECT_TRUE(said.contains(empty.path())) << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("Error processing file"))) << said.toStdString();
}
