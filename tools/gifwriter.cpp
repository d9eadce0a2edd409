#include "gifwriter.h"

#include <QFile>
#include <QHash>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace {

constexpr int PaletteSize = 256;
// Colours available to the picture once the transparent entry is set aside.
constexpr int OpaqueColours = PaletteSize - 1;
constexpr int AlphaThreshold = 128;

struct ColourCount
{
    QRgb rgb;
    qint64 count;
};

int channel(QRgb c, int which)
{
    switch (which) {
    case 0: return qRed(c);
    case 1: return qGreen(c);
    default: return qBlue(c);
    }
}

// One box of the median cut: a run of the colour list, plus the extent of
// its colours along each channel.
struct Box
{
    int begin = 0;
    int end = 0;
    qint64 population = 0;
    int widest = 0;     // the channel with the largest range
    int range = 0;      // that range

    void measure(const std::vector<ColourCount> &colours)
    {
        int lo[3] = {255, 255, 255};
        int hi[3] = {0, 0, 0};
        population = 0;
        for (int i = begin; i < end; ++i) {
            population += colours[i].count;
            for (int c = 0; c < 3; ++c) {
                const int v = channel(colours[i].rgb, c);
                lo[c] = std::min(lo[c], v);
                hi[c] = std::max(hi[c], v);
            }
        }
        widest = 0;
        range = -1;
        // Green is weighted up and blue down a little, as the eye is most
        // sensitive to differences in green.
        static constexpr int weight[3] = {3, 4, 2};
        for (int c = 0; c < 3; ++c) {
            const int r = (hi[c] - lo[c]) * weight[c];
            if (r > range) {
                range = r;
                widest = c;
            }
        }
    }

    // Large boxes holding many pixels are split first, so the colours that
    // cover most of the picture get the finest steps.
    double priority() const
    {
        if (end - begin < 2)
            return -1.0;
        return double(range) * double(range) * double(population);
    }
};

std::vector<QRgb> medianCut(std::vector<ColourCount> colours, int maxColours)
{
    std::vector<QRgb> palette;
    if (colours.empty())
        return palette;
    if (int(colours.size()) <= maxColours) {
        for (const ColourCount &c : colours)
            palette.push_back(c.rgb);
        return palette;
    }

    std::vector<Box> boxes(1);
    boxes[0].begin = 0;
    boxes[0].end = int(colours.size());
    boxes[0].measure(colours);
    while (int(boxes.size()) < maxColours) {
        auto best = std::max_element(boxes.begin(), boxes.end(), [](const Box &a, const Box &b) {
            return a.priority() < b.priority();
        });
        if (best->priority() < 0.0)
            break;
        Box box = *best;
        const int which = box.widest;
        std::sort(colours.begin() + box.begin, colours.begin() + box.end,
                  [which](const ColourCount &a, const ColourCount &b) {
                      return channel(a.rgb, which) < channel(b.rgb, which);
                  });
        // Cut where half the box's pixels lie on either side, keeping at
        // least one colour in each half.
        qint64 seen = 0;
        int cut = box.begin + 1;
        for (int i = box.begin; i < box.end - 1; ++i) {
            seen += colours[i].count;
            cut = i + 1;
            if (2 * seen >= box.population)
                break;
        }
        Box low = box;
        low.end = cut;
        low.measure(colours);
        Box high = box;
        high.begin = cut;
        high.measure(colours);
        *best = low;
        boxes.push_back(high);
    }

    for (const Box &box : boxes) {
        double r = 0, g = 0, b = 0;
        for (int i = box.begin; i < box.end; ++i) {
            const double n = double(colours[i].count);
            r += qRed(colours[i].rgb) * n;
            g += qGreen(colours[i].rgb) * n;
            b += qBlue(colours[i].rgb) * n;
        }
        const double n = double(box.population);
        palette.push_back(qRgb(int(r / n + 0.5), int(g / n + 0.5), int(b / n + 0.5)));
    }
    return palette;
}

int nearest(QRgb colour, const QList<QRgb> &palette)
{
    int best = 1;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 1; i < palette.size(); ++i) {
        const int dr = qRed(colour) - qRed(palette[i]);
        const int dg = qGreen(colour) - qGreen(palette[i]);
        const int db = qBlue(colour) - qBlue(palette[i]);
        const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

// Packs variable-width codes into bytes, least significant bit first, as GIF
// requires.
class BitPacker
{
public:
    void put(int code, int width)
    {
        m_buffer |= std::uint32_t(code) << m_bits;
        m_bits += width;
        while (m_bits >= 8) {
            m_bytes.push_back(char(m_buffer & 0xff));
            m_buffer >>= 8;
            m_bits -= 8;
        }
    }

    QByteArray finish()
    {
        if (m_bits > 0)
            m_bytes.push_back(char(m_buffer & 0xff));
        m_buffer = 0;
        m_bits = 0;
        return std::exchange(m_bytes, {});
    }

private:
    QByteArray m_bytes;
    std::uint32_t m_buffer = 0;
    int m_bits = 0;
};

// LZW-compresses a frame's palette indices with 8-bit symbols.
//
// The decoder builds its string table one code behind the encoder, and widens
// its codes as soon as its own table reaches the next power of two. The
// encoder therefore widens only once its table has grown one entry past that
// point, and before the end code it widens as the decoder will after reading
// the last data code. The table is cleared one entry short of the 4096 limit,
// as many decoders expect.
QByteArray lzwCompress(const uchar *symbols, qsizetype count)
{
    constexpr int MinCodeSize = 8;
    constexpr int ClearCode = 1 << MinCodeSize;
    constexpr int EndCode = ClearCode + 1;
    constexpr int FirstFree = ClearCode + 2;
    constexpr int MaxCodes = 4096;
    constexpr int MaxWidth = 12;

    // child[prefix * 256 + symbol] is the code for the string "prefix
    // followed by symbol", or 0 when the table has no such string yet.
    std::vector<std::uint16_t> child(std::size_t(MaxCodes) * 256, 0);
    int nextCode = FirstFree;
    int width = MinCodeSize + 1;
    BitPacker out;

    const auto reset = [&] {
        std::fill(child.begin(), child.end(), 0);
        nextCode = FirstFree;
        width = MinCodeSize + 1;
    };

    out.put(ClearCode, width);
    if (count == 0) {
        out.put(EndCode, width);
        return out.finish();
    }

    int prefix = symbols[0];
    for (qsizetype i = 1; i < count; ++i) {
        const int symbol = symbols[i];
        std::uint16_t &slot = child[std::size_t(prefix) * 256 + symbol];
        if (slot != 0) {
            prefix = slot;
            continue;
        }
        out.put(prefix, width);
        if (nextCode < MaxCodes - 1) {
            slot = std::uint16_t(nextCode++);
            if (nextCode > (1 << width) && width < MaxWidth)
                ++width;
        } else {
            out.put(ClearCode, width);
            reset();
        }
        prefix = symbol;
    }
    out.put(prefix, width);
    if (nextCode + 1 > (1 << width) && width < MaxWidth)
        ++width;
    out.put(EndCode, width);
    return out.finish();
}

void putU16(QByteArray &out, int v)
{
    out.append(char(v & 0xff));
    out.append(char((v >> 8) & 0xff));
}

// Image data is stored as a chain of sub-blocks of at most 255 bytes, ended by
// an empty one.
void putSubBlocks(QByteArray &out, const QByteArray &data)
{
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const qsizetype n = std::min<qsizetype>(255, data.size() - at);
        out.append(char(n));
        out.append(data.constData() + at, n);
    }
    out.append(char(0));
}

} // namespace

GifWriter::GifWriter(QSize size)
    : m_size(size)
{
}

void GifWriter::addFrame(const QImage &frame, int delayMs)
{
    Q_ASSERT(frame.size() == m_size);
    Q_ASSERT(m_indexed.isEmpty());
    // Straight (not premultiplied) alpha, so the colour of a half-covered
    // edge pixel is the colour that was painted there, not a darkened one.
    m_frames.append(frame.convertToFormat(QImage::Format_ARGB32));
    m_delaysCs.append(std::clamp((delayMs + 5) / 10, 1, 65535));
}

void GifWriter::quantise()
{
    QHash<QRgb, qint64> histogram;
    for (const QImage &frame : std::as_const(m_frames)) {
        for (int y = 0; y < frame.height(); ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
            for (int x = 0; x < frame.width(); ++x) {
                if (qAlpha(line[x]) >= AlphaThreshold)
                    ++histogram[line[x] | 0xff000000u];
            }
        }
    }
    std::vector<ColourCount> colours;
    colours.reserve(histogram.size());
    for (auto it = histogram.cbegin(); it != histogram.cend(); ++it)
        colours.push_back({it.key(), it.value()});
    // The hash's order is not stable between runs; sorting makes the chosen
    // palette, and so the file, the same every time.
    std::sort(colours.begin(), colours.end(),
              [](const ColourCount &a, const ColourCount &b) { return a.rgb < b.rgb; });

    const std::vector<QRgb> chosen = medianCut(std::move(colours), OpaqueColours);
    m_palette.clear();
    m_palette.append(qRgba(0, 0, 0, 0));
    for (QRgb c : chosen)
        m_palette.append(c);
    // GIF colour tables come in powers of two; the rest is padding.
    while (m_palette.size() < PaletteSize)
        m_palette.append(qRgb(0, 0, 0));

    QHash<QRgb, uchar> mapping;
    for (auto it = histogram.cbegin(); it != histogram.cend(); ++it)
        mapping.insert(it.key(), uchar(nearest(it.key(), m_palette)));

    m_indexed.clear();
    for (const QImage &frame : std::as_const(m_frames)) {
        QImage indexed(m_size, QImage::Format_Indexed8);
        indexed.setColorTable(m_palette);
        for (int y = 0; y < frame.height(); ++y) {
            const QRgb *in = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
            uchar *out = indexed.scanLine(y);
            for (int x = 0; x < frame.width(); ++x) {
                out[x] = qAlpha(in[x]) >= AlphaThreshold ? mapping.value(in[x] | 0xff000000u)
                                                         : uchar(TransparentIndex);
            }
        }
        m_indexed.append(indexed);
    }
}

QByteArray GifWriter::encode()
{
    if (m_indexed.isEmpty())
        quantise();

    QByteArray out;
    out.append("GIF89a");

    // Logical screen: a global colour table of 256 entries with 8 bits per
    // primary; the background is the transparent entry.
    putU16(out, m_size.width());
    putU16(out, m_size.height());
    out.append(char(0x80 | (7 << 4) | 7));
    out.append(char(TransparentIndex));
    out.append(char(0));
    for (QRgb c : std::as_const(m_palette)) {
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }

    // The application extension that asks viewers to repeat the animation;
    // a repeat count of 0 means forever.
    out.append("\x21\xff\x0b", 3);
    out.append("NETSCAPE2.0");
    out.append("\x03\x01", 2);
    putU16(out, 0);
    out.append(char(0));

    for (int i = 0; i < m_indexed.size(); ++i) {
        // Graphic control: restore to background after display, with a
        // transparent colour and this frame's delay.
        out.append("\x21\xf9\x04", 3);
        out.append(char((2 << 2) | 0x01));
        putU16(out, m_delaysCs[i]);
        out.append(char(TransparentIndex));
        out.append(char(0));

        // Image descriptor: the whole picture, no local colour table, not
        // interlaced.
        out.append(char(0x2c));
        putU16(out, 0);
        putU16(out, 0);
        putU16(out, m_size.width());
        putU16(out, m_size.height());
        out.append(char(0));

        const QImage &image = m_indexed[i];
        QByteArray pixels;
        pixels.reserve(qsizetype(m_size.width()) * m_size.height());
        for (int y = 0; y < image.height(); ++y)
            pixels.append(reinterpret_cast<const char *>(image.constScanLine(y)), image.width());
        out.append(char(8));
        putSubBlocks(out, lzwCompress(reinterpret_cast<const uchar *>(pixels.constData()), pixels.size()));
    }

    out.append(char(0x3b));
    return out;
}

bool GifWriter::save(const QString &path, QString *error)
{
    const QByteArray data = encode();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size()
        || !file.flush()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
