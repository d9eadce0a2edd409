// Writes the program's two small animations, painted by the start screen's
// own painters (assets/art/animations.cpp), as looping, transparent GIF
// files:
//
//     hulu.gif    a golden calabash gourd swinging gently from its vine
//     leaf1.gif   a narrow strip of autumn leaves drifting down
//
// Usage: make_animations OUTDIR [--preview DIR]
//
// Every file written is read back through Qt's own GIF reader and compared
// pixel by pixel with what was meant to be stored, so a fault in the encoder
// is caught here rather than on a child's screen. With --preview, the decoded
// frames are also laid out as PNG contact sheets for a person to look at.

#include "gifwriter.h"
#include "assets/art/animations.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QMovie>
#include <QPainter>
#include <QStringList>
#include <QTextStream>

#include <functional>

namespace {

// Shapes are painted at several times the final size and then scaled down,
// which gives far smoother edges and gradients than painting at 1:1.
constexpr int Supersample = 6;

QImage renderFrame(QSize size, const std::function<void(QPainter &)> &paint)
{
    QImage big(size * Supersample, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(Supersample, Supersample);
        paint(p);
    }
    return big.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// ---------------------------------------------------------------------------
// The animations, painted frame by frame by the program's own painters

GifWriter makeGif(const FramePainter &animation)
{
    GifWriter gif(animation.size);
    for (int i = 0; i < animation.frames; ++i)
        gif.addFrame(renderFrame(animation.size, [&](QPainter &p) { animation.paint(p, i); }), animation.delayMs);
    return gif;
}

// ---------------------------------------------------------------------------
// Checking what was written

bool samePixel(QRgb a, QRgb b)
{
    if (qAlpha(a) == 0 && qAlpha(b) == 0)
        return true;
    return a == b;
}

// Reads the file back through Qt and compares every frame with what the
// writer meant to store. Returns the decoded frames, or an empty list after
// reporting what went wrong.
QList<QImage> verify(const QString &path, const GifWriter &gif, QTextStream &err)
{
    QImageReader reader(path, "gif");
    if (!reader.canRead()) {
        err << path << ": Qt cannot read it: " << reader.errorString() << Qt::endl;
        return {};
    }
    if (reader.size() != gif.size()) {
        err << path << ": size " << reader.size().width() << "x" << reader.size().height() << Qt::endl;
        return {};
    }
    // Qt reports an animation that repeats forever as looping -1 times.
    if (reader.loopCount() != -1) {
        err << path << ": loop count " << reader.loopCount() << ", not forever" << Qt::endl;
        return {};
    }
    QList<QImage> decoded;
    for (int i = 0; i < gif.frameCount(); ++i) {
        QImage frame;
        if (!reader.read(&frame)) {
            err << path << ": frame " << i << " unreadable: " << reader.errorString() << Qt::endl;
            return {};
        }
        if (reader.nextImageDelay() != gif.storedDelayMs(i)) {
            err << path << ": frame " << i << " delay " << reader.nextImageDelay() << " ms" << Qt::endl;
            return {};
        }
        frame = frame.convertToFormat(QImage::Format_ARGB32);
        const QImage expected = gif.indexedFrames().at(i).convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                if (!samePixel(frame.pixel(x, y), expected.pixel(x, y))) {
                    err << path << ": frame " << i << " differs at " << x << "," << y << Qt::endl;
                    return {};
                }
            }
        }
        decoded.append(frame);
    }
    if (reader.canRead()) {
        err << path << ": more frames than were written" << Qt::endl;
        return {};
    }

    QMovie movie(path, "gif");
    if (!movie.isValid() || movie.frameCount() != gif.frameCount() || movie.loopCount() != -1) {
        err << path << ": QMovie sees " << movie.frameCount() << " frames looping "
            << movie.loopCount() << " times" << Qt::endl;
        return {};
    }
    return decoded;
}

// Lays frames side by side, enlarged, over the green the animations will sit
// on and over a checkerboard that shows exactly which pixels are transparent.
QImage contactSheet(const QList<QImage> &frames, int every, int zoom)
{
    QList<QImage> chosen;
    for (int i = 0; i < frames.size(); i += every)
        chosen.append(frames[i]);
    const QSize cell = frames.first().size() * zoom;
    const int gap = 6;
    QImage sheet((cell.width() + gap) * int(chosen.size()) + gap, (cell.height() + gap) * 2 + gap,
                 QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0x30, 0x30, 0x30));
    QPainter p(&sheet);
    for (int i = 0; i < chosen.size(); ++i) {
        const QImage big = chosen[i].scaled(cell, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        for (int row = 0; row < 2; ++row) {
            const QRect r(gap + i * (cell.width() + gap), gap + row * (cell.height() + gap), cell.width(),
                          cell.height());
            if (row == 0) {
                p.fillRect(r, QColor(0x4f, 0x8f, 0x3a));
            } else {
                for (int cy = r.top(); cy <= r.bottom(); cy += zoom * 2)
                    for (int cx = r.left(); cx <= r.right(); cx += zoom * 2)
                        p.fillRect(QRect(cx, cy, zoom * 2, zoom * 2).intersected(r),
                                   ((cx - r.left() + cy - r.top()) / (zoom * 2)) % 2 ? QColor(0xff, 0x40, 0xff)
                                                                                     : QColor(0xff, 0xff, 0xff));
            }
            p.drawImage(r.topLeft(), big);
        }
    }
    return sheet;
}

bool writeAnimation(GifWriter gif, const QString &path, int previewEvery, int previewZoom,
                    const QString &previewPath, QTextStream &out, QTextStream &err)
{
    QString error;
    if (!gif.save(path, &error)) {
        err << path << ": " << error << Qt::endl;
        return false;
    }
    const QList<QImage> decoded = verify(path, gif, err);
    if (decoded.isEmpty())
        return false;
    out << path << ": " << gif.size().width() << "x" << gif.size().height() << ", " << gif.frameCount()
        << " frames, " << QFileInfo(path).size() << " bytes, decoded and checked" << Qt::endl;
    if (!previewPath.isEmpty()) {
        if (!contactSheet(decoded, previewEvery, previewZoom).save(previewPath)) {
            err << previewPath << ": could not write the preview" << Qt::endl;
            return false;
        }
        out << "  preview: " << previewPath << Qt::endl;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // Nothing is shown on screen, so no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    QStringList args = app.arguments().mid(1);
    QString previewDir;
    const qsizetype previewAt = args.indexOf(QStringLiteral("--preview"));
    if (previewAt >= 0) {
        if (previewAt + 1 >= args.size()) {
            err << "--preview needs a directory" << Qt::endl;
            return 2;
        }
        previewDir = args.at(previewAt + 1);
        args.remove(previewAt, 2);
    }
    if (args.size() != 1) {
        err << "usage: make_animations OUTDIR [--preview DIR]" << Qt::endl;
        return 2;
    }
    const QDir outDir(args.first());
    if (!QDir().mkpath(outDir.path()) || (!previewDir.isEmpty() && !QDir().mkpath(previewDir))) {
        err << "cannot create the output directory" << Qt::endl;
        return 1;
    }
    const auto previewFile = [&](const QString &name) {
        return previewDir.isEmpty() ? QString() : QDir(previewDir).filePath(name);
    };

    bool ok = writeAnimation(makeGif(art::swingingGourd()), outDir.filePath(QStringLiteral("hulu.gif")), 2, 4,
                             previewFile(QStringLiteral("hulu-preview.png")), out, err);
    ok = writeAnimation(makeGif(art::fallingLeaves()), outDir.filePath(QStringLiteral("leaf1.gif")), 5, 2,
                        previewFile(QStringLiteral("leaf1-preview.png")), out, err)
         && ok;
    return ok ? 0 : 1;
}
