#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

// Collects the frames of an animation and writes them as a GIF89a file that
// loops forever.
//
// All frames share one 256-colour palette, chosen by median cut over every
// frame together, so a colour never shifts from one frame to the next.
// Palette index 0 is reserved for transparency: a pixel whose alpha is below
// 128 becomes transparent, any other pixel becomes its nearest palette
// colour. Every frame covers the whole picture and is disposed of by
// restoring the background, so a transparent animation never leaves a trail
// of earlier frames behind it.
class GifWriter
{
public:
    explicit GifWriter(QSize size);

    QSize size() const { return m_size; }
    int frameCount() const { return int(m_frames.size()); }

    // Appends a frame, which must have the animation's size. The delay is
    // rounded to the hundredths of a second that GIF can express.
    void addFrame(const QImage &frame, int delayMs);

    // The complete file. Quantisation happens on the first call, after which
    // no more frames may be added.
    QByteArray encode();

    // Encodes and writes the file; on failure, describes why in *error.
    bool save(const QString &path, QString *error = nullptr);

    // What a correct decoder must produce for each frame: the quantised
    // frames as 8-bit indexed images whose colour 0 is fully transparent.
    // Valid after encode().
    const QList<QImage> &indexedFrames() const { return m_indexed; }

    // The delay each frame is stored with, in milliseconds.
    int storedDelayMs(int frame) const { return m_delaysCs.at(frame) * 10; }

    static constexpr int TransparentIndex = 0;

private:
    void quantise();

    QSize m_size;
    QList<QImage> m_frames;
    QList<int> m_delaysCs;
    QList<QImage> m_indexed;
    QList<QRgb> m_palette;
};
