#include "platform/pictures.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <sys/mman.h>

namespace pictures {

namespace {

QHash<QString, const Artwork*>& index() {
    static QHash<QString, const Artwork*> h;
    return h;
}

const Artwork* find(const QString& name) { return index().value(name, nullptr); }

// A large picture gets memory of its own from the system, cleared, and gives
// it back as soon as its last copy goes. A picture of a whole window, once
// dropped from the cache, then leaves no hole in the program's heap that
// would keep the program's memory at its highest.
constexpr qsizetype kOwnMemoryFrom = 256 * 1024;

struct Mapping {
    void* start;
    std::size_t bytes;
};

QImage clearImage(int w, int h) {
    const qsizetype bytes = qsizetype(w) * h * 4;
    if (bytes >= kOwnMemoryFrom) {
        void* start = mmap(nullptr, std::size_t(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (start != MAP_FAILED) {
            auto* mapping = new Mapping{start, std::size_t(bytes)};
            const auto release = [](void* info) {
                auto* m = static_cast<Mapping*>(info);
                munmap(m->start, m->bytes);
                delete m;
            };
            // Fresh pages read as zero: fully transparent.
            return QImage(static_cast<uchar*>(start), w, h, w * 4, QImage::Format_ARGB32_Premultiplied, release,
                          mapping);
        }
    }
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

}  // namespace

void install(std::span<const Artwork> artworks) {
    for (const Artwork& a : artworks)
        index().insert(QString::fromUtf8(a.name), &a);
}

bool has(const QString& name) { return find(name) != nullptr; }

QSize designSize(const QString& name) {
    const Artwork* a = find(name);
    return a ? QSize(a->width, a->height) : QSize();
}

QPixmap pixmap(const QString& name, double scale, qreal devicePixelRatio, QSize size) {
    const Artwork* a = find(name);
    if (!a || scale <= 0)
        return {};
    if (size.isEmpty())
        size = QSize(a->width, a->height);
    const int w = std::max(1, static_cast<int>(std::lround(size.width() * scale * devicePixelRatio)));
    const int h = std::max(1, static_cast<int>(std::lround(size.height() * scale * devicePixelRatio)));
    const QString key = name + QLatin1Char('@') + QString::number(w) + QLatin1Char('x') + QString::number(h) +
                        QLatin1Char('/') + QString::number(size.width()) + QLatin1Char('x') +
                        QString::number(size.height());
    // The pictures painted last are kept, up to 24 MB: the shown window's,
    // its menu's and the small pictures in use, at any window size. A
    // picture of a window not seen for a while is painted again when needed.
    static QCache<QString, QPixmap> cache(24 * 1024);  // in kB
    if (const QPixmap* kept = cache.object(key))
        return *kept;

    QImage image = clearImage(w, h);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(static_cast<double>(w) / size.width(), static_cast<double>(h) / size.height());
        a->paint(p, QSizeF(size));
    }
    QPixmap result = QPixmap::fromImage(std::move(image));
    result.setDevicePixelRatio(devicePixelRatio);
    cache.insert(key, new QPixmap(result), std::max<qsizetype>(1, qsizetype(w) * h * 4 / 1024));
    return result;
}

}  // namespace pictures
