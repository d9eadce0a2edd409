// Writes the short chime the program plays when a child answers correctly.
//
// The chime is three quick bell tones rising through a major triad (C6, E6,
// G6). Each tone is a handful of sine partials that die away exponentially;
// the higher partials fade faster, which is what makes a struck bell sound
// bright at first and then mellow. Everything is computed here, so the file
// can be remade at any time with:
//
//     make_chime OUTPUT.wav
//
// The output is a 16-bit mono PCM RIFF/WAVE file at 44100 Hz whose loudest
// sample sits at -3 dBFS.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kSampleRate = 44100;
constexpr double kDurationSeconds = 0.45;
// The attack is short enough to sound like a strike, yet long enough that the
// waveform does not jump, which would be heard as a click.
constexpr double kAttackSeconds = 0.004;
// The whole chime is eased to exact silence over its last stretch, so the
// sound never stops abruptly however long the last tone would ring.
constexpr double kFadeOutSeconds = 0.09;
constexpr double kPeakDbfs = -3.0;

struct Partial {
    double ratio;       // frequency as a multiple of the tone's fundamental
    double amplitude;   // relative to the fundamental
    double decay;       // time constant of the exponential decay, in seconds
};

// A slightly inharmonic top partial gives the shimmer of a small bell without
// sounding out of tune; the lower partials are harmonic so the tone is sweet.
constexpr Partial kPartials[] = {
    {1.0, 1.00, 0.20},
    {2.0, 0.38, 0.11},
    {3.0, 0.14, 0.07},
    {4.16, 0.07, 0.045},
};

struct Note {
    double onset;       // seconds from the start of the chime
    double frequency;   // fundamental, in hertz
    double gain;
};

// The last tone is a little louder and rings a little longer than the two
// before it, so the chime ends on a resolved, happy note.
constexpr Note kNotes[] = {
    {0.000, 1046.50, 0.80},
    {0.070, 1318.51, 0.85},
    {0.140, 1567.98, 1.00},
};

double envelope(double t, double decay)
{
    if (t < 0.0)
        return 0.0;
    double attack = 1.0;
    if (t < kAttackSeconds) {
        const double s = std::sin(0.5 * std::numbers::pi * t / kAttackSeconds);
        attack = s * s;
    }
    return attack * std::exp(-t / decay);
}

std::vector<double> synthesise()
{
    const int count = static_cast<int>(std::lround(kDurationSeconds * kSampleRate));
    std::vector<double> samples(count, 0.0);
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double value = 0.0;
        for (const Note &note : kNotes) {
            const double local = t - note.onset;
            if (local < 0.0)
                continue;
            for (const Partial &partial : kPartials) {
                // The last note is given a longer ring through its decay times.
                const double decay = partial.decay * (note.gain >= 1.0 ? 1.3 : 1.0);
                value += note.gain * partial.amplitude * envelope(local, decay)
                         * std::sin(2.0 * std::numbers::pi * note.frequency * partial.ratio * local);
            }
        }
        const double remaining = kDurationSeconds - t;
        if (remaining < kFadeOutSeconds) {
            const double c = std::cos(0.5 * std::numbers::pi * (1.0 - remaining / kFadeOutSeconds));
            value *= c * c;
        }
        samples[i] = value;
    }
    // The final sample is forced to zero; the fade above only approaches it.
    if (!samples.empty())
        samples.back() = 0.0;
    return samples;
}

std::vector<std::int16_t> toPcm16(const std::vector<double> &samples)
{
    double peak = 0.0;
    for (double s : samples)
        peak = std::max(peak, std::abs(s));
    const double target = std::pow(10.0, kPeakDbfs / 20.0) * 32767.0;
    const double scale = peak > 0.0 ? target / peak : 0.0;
    std::vector<std::int16_t> pcm;
    pcm.reserve(samples.size());
    for (double s : samples) {
        const long v = std::lround(s * scale);
        pcm.push_back(static_cast<std::int16_t>(std::clamp(v, -32768L, 32767L)));
    }
    return pcm;
}

// RIFF stores every number little-endian whatever the machine's own byte
// order, so the bytes are laid out one by one.
void putU16(std::vector<unsigned char> &out, std::uint16_t v)
{
    out.push_back(static_cast<unsigned char>(v & 0xff));
    out.push_back(static_cast<unsigned char>((v >> 8) & 0xff));
}

void putU32(std::vector<unsigned char> &out, std::uint32_t v)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<unsigned char>((v >> shift) & 0xff));
}

void putTag(std::vector<unsigned char> &out, const char (&tag)[5])
{
    out.insert(out.end(), tag, tag + 4);
}

std::vector<unsigned char> wavFile(const std::vector<std::int16_t> &pcm)
{
    constexpr std::uint16_t channels = 1;
    constexpr std::uint16_t bitsPerSample = 16;
    constexpr std::uint16_t blockAlign = channels * bitsPerSample / 8;
    const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * blockAlign);

    std::vector<unsigned char> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    putU32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    putU32(out, 16);                                 // size of the format chunk
    putU16(out, 1);                                  // linear PCM
    putU16(out, channels);
    putU32(out, kSampleRate);
    putU32(out, kSampleRate * blockAlign);           // bytes per second
    putU16(out, blockAlign);
    putU16(out, bitsPerSample);
    putTag(out, "data");
    putU32(out, dataBytes);
    for (std::int16_t s : pcm)
        putU16(out, static_cast<std::uint16_t>(s));
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.wav\n", argc > 0 ? argv[0] : "make_chime");
        return 2;
    }
    const std::vector<unsigned char> bytes = wavFile(toPcm16(synthesise()));
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
        std::fprintf(stderr, "%s: could not write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
