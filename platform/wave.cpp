/*
 * Reads a RIFF/WAVE file held in memory. readWave checks the RIFF and WAVE tags, walks the chunks
 * from byte 12, takes the format from the "fmt " chunk and returns the whole frames of the first
 * "data" chunk after it.
 */
#include "platform/wave.h"

#include <QtEndian>

namespace {

quint32 u32At(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); }
quint16 u16At(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint16>(b.constData() + at); }

constexpr quint16 kPcm = 1;
constexpr quint16 kFloat = 3;
// WAVE_FORMAT_EXTENSIBLE keeps the real encoding in the first two bytes of
// its sub-format.
constexpr quint16 kExtensible = 0xFFFE;

}  // namespace

int Wave::durationMs() const {
    // For example, 176400 bytes of 16-bit stereo (4 bytes a frame) at 44100 Hz are 44100 frames,
    // so 1000 ms. A Wave with no format read gives 0.
    const qint64 frames = bytesPerFrame() > 0 ? samples.size() / bytesPerFrame() : 0;
    return sampleRate > 0 ? static_cast<int>(frames * 1000 / sampleRate) : 0;
}

std::optional<Wave> readWave(const QByteArray& file) {
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return std::nullopt;
    Wave wave;
    bool haveFormat = false;
    qsizetype at = 12;
    // Each chunk is an 8-byte header (four-letter id, 32-bit little-endian length) and then its
    // body. A header that does not fit ends the walk with nothing.
    while (at + 8 <= file.size()) {
        const QByteArray id = file.mid(at, 4);
        const qsizetype size = u32At(file, at + 4);
        const qsizetype body = at + 8;
        // Writers that stop short of their declared length are common; the
        // samples that are there still play.
        const qsizetype available = std::min(size, file.size() - body);
        if (id == "fmt ") {
            if (available < 16)
                return std::nullopt;
            quint16 encoding = u16At(file, body);
            if (encoding == kExtensible && available >= 26)
                encoding = u16At(file, body + 24);
            wave.channels = u16At(file, body + 2);
            wave.sampleRate = static_cast<int>(u32At(file, body + 4));
            wave.bitsPerSample = u16At(file, body + 14);
            wave.isFloat = encoding == kFloat;
            const int bits = wave.bitsPerSample;
            const bool pcm = encoding == kPcm && (bits == 8 || bits == 16 || bits == 32);
            const bool floats = wave.isFloat && bits == 32;
            // A later fmt chunk overrides an earlier one.
            if (!(pcm || floats) || wave.channels < 1 || wave.channels > 8 || wave.sampleRate <= 0)
                return std::nullopt;
            haveFormat = true;
        } else if (id == "data") {
            // A data chunk before any format cannot be split into frames, so the file is refused.
            if (!haveFormat)
                return std::nullopt;
            // The format check makes a frame at least one byte long. With 4-byte frames, 1003
            // available bytes keep 1000.
            const qsizetype whole = available - available % wave.bytesPerFrame();
            if (whole <= 0)
                return std::nullopt;
            wave.samples = file.mid(body, whole);
            return wave;
        }
        // Chunks are padded to an even length.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}
