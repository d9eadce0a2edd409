// Time to paint each large picture of the program (a window's background or
// a picture as large as one) into an image, at the windows' design size and
// at the scales the program fits them to on a 1920x1080 and a 3840x2160
// screen: what a window would wait for if nothing were painted ahead.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "assets/art/art.h"
#include "platform/pictures.h"
#include "walk.h"

namespace {

void paintPicture(benchmark::State& state, const pictures::Artwork* artwork, double scale) {
    const int w = static_cast<int>(std::lround(artwork->width * scale));
    const int h = static_cast<int>(std::lround(artwork->height * scale));
    for (auto _ : state) {
        QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(scale, scale);
        pictures::draw(*artwork, p, QSizeF(artwork->width, artwork->height));
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

}  // namespace

int main(int argc, char** argv) {
    useOffscreenScreen();
    QApplication app(argc, argv);
    for (const char* scale : {"1", "fit:1920x1080", "fit:3840x2160"})
        for (auto group : {art::artworks(), art::numberArtworks(), art::comparingArtworks(), art::wordProblemArtworks()})
            for (const pictures::Artwork& a : group) {
                if (a.width * a.height < pictures::kLarge)
                    continue;
                const std::string name = std::string("Paint/") + a.name + (scale[0] == 'f' ? "/" : "/scale:") + scale;
                benchmark::RegisterBenchmark(name.c_str(), paintPicture, &a, namedScale(QString::fromLatin1(scale)))
                    ->Unit(benchmark::kMillisecond);
            }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
