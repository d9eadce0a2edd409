/*
 * Builds small RIFF/WAVE byte arrays in memory and checks which of them readWave accepts, and the
 * rate, channel count, sample width and sample bytes it reports. The helpers nest: u16 and u32
 * write little-endian fields, chunk wraps a body in its id and size, fmt builds a format chunk at
 * 8000 Hz, and riff wraps the chunks in the outer header. A last test reads the chime file from
 * the program folder.
 */
#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

#include "questions/programfiles.h"
#include "platform/wave.h"

namespace {

QByteArray u16(quint16 v) {
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}
QByteArray u32(quint32 v) {
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}
// A nonzero `declared` is written in place of the body's real length, so a file can claim more
// than it holds. An odd-sized body gets one pad byte to keep the next chunk at an even offset.
QByteArray chunk(const char* id, const QByteArray& body, quint32 declared = 0) {
    QByteArray c = QByteArray(id, 4) + u32(declared ? declared : body.size()) + body;
    return body.size() % 2 ? c + '\0' : c;
}
QByteArray fmt(quint16 encoding, quint16 channels, quint16 bits) {
    const quint32 rate = 8000;
    // Byte rate is rate × channels × bits / 8, and block align is channels × bits / 8. For 2
    // channels of 16 bits that is 32000 and 4.
    return chunk("fmt ", u16(encoding) + u16(channels) + u32(rate) + u32(rate * channels * bits / 8) +
                             u16(channels * bits / 8) + u16(bits));
}
// The RIFF size counts the 4 bytes of the WAVE tag plus every chunk.
QByteArray riff(const QByteArray& chunks) { return "RIFF" + u32(4 + chunks.size()) + "WAVE" + chunks; }

}  // namespace

TEST(Wave, ReadsTheSamplesOfTheFilesItCanPlay) {
    const QByteArray four(4, 'x');
    struct Case { const char* what; QByteArray file; int channels, bits; qsizetype bytes; };
    // The cut-short case declares 400 bytes but holds 6. The expected 4 shows that only the bytes
    // present are kept, down to whole frames of 2 channels × 2 bytes.
    const Case cases[] = {
        {"16-bit mono", riff(fmt(1, 1, 16) + chunk("data", four)), 1, 16, 4},
        {"8-bit stereo", riff(fmt(1, 2, 8) + chunk("data", four)), 2, 8, 4},
        {"an odd-sized chunk before the samples", riff(fmt(1, 1, 8) + chunk("LIST", "abc") + chunk("data", four)), 1,
         8, 4},
        {"samples cut short of their declared length", riff(fmt(1, 2, 16) + chunk("data", QByteArray(6, 'x'), 400)),
         2, 16, 4},
        {"32-bit float", riff(fmt(3, 1, 32) + chunk("data", four)), 1, 32, 4},
    };
    for (const Case& c : cases) {
        const std::optional<Wave> wave = readWave(c.file);
        ASSERT_TRUE(wave.has_value()) << c.what;
        EXPECT_EQ(wave->sampleRate, 8000) << c.what;
        EXPECT_EQ(wave->channels, c.channels) << c.what;
        EXPECT_EQ(wave->bitsPerSample, c.bits) << c.what;
        // samples is compared against a count of bytes, not frames: 4 bytes of 16-bit mono are two
        // frames.
        EXPECT_EQ(wave->samples.size(), c.bytes) << c.what;
    }
}

TEST(Wave, RefusesWhatItCannotPlay) {
    const QByteArray four(4, 'x');
    struct Case { const char* what; QByteArray file; };
    // Each case breaks one thing. The second-to-last has 2 bytes where one 2 × 16-bit frame needs
    // 4. The last cuts the 36-byte header inside the format chunk.
    const Case cases[] = {
        {"not a wave file", QByteArray("ID3\x03 not a wave at all")},
        {"compressed samples", riff(fmt(2, 1, 4) + chunk("data", four))},
        {"24-bit samples", riff(fmt(1, 1, 24) + chunk("data", QByteArray(6, 'x')))},
        {"samples before their format", riff(chunk("data", four) + fmt(1, 1, 16))},
        {"no samples", riff(fmt(1, 1, 16))},
        {"less than one frame", riff(fmt(1, 2, 16) + chunk("data", "xx"))},
        {"a cut header", riff(fmt(1, 1, 16)).left(30)},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(readWave(c.file).has_value()) << c.what;
}

TEST(Wave, TheShippedChimeReads) {
    QFile file(programfiles::path("Correct0.wav"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::optional<Wave> wave = readWave(file.readAll());
    ASSERT_TRUE(wave.has_value());
    EXPECT_EQ(wave->sampleRate, 44100);
    EXPECT_EQ(wave->channels, 1);
    // The shipped chime's length is pinned at 450 ms.
    EXPECT_EQ(wave->durationMs(), 450);
}
