#include "platform/pictures.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <cmath>

namespace pictures {

namespace {

QHash<QString, const Artwork*>& index() {
    static QHash<QString, const Artwork*> h;
    return h;
}

const Artwork* find(const QString& name) { return index().value(name, nullptr); }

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

    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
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
