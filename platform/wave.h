#pragma once

#include <QByteArray>
#include <optional>

// The samples of a RIFF/WAVE file of linear PCM (8, 16 or 32 bits) or
// 32-bit float, as a sound device takes them.
struct Wave {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    bool isFloat = false;
    QByteArray samples;  // interleaved frames, little-endian, whole frames only

    int bytesPerFrame() const { return channels * bitsPerSample / 8; }
    // How long the samples sound, in milliseconds.
    int durationMs() const;
};

// Reads the bytes of a wave file; nothing when they are not one this program
// can play (another encoding, a broken header, no samples).
std::optional<Wave> readWave(const QByteArray& file);
