#include "platform/pictures.h"

#include <QCache>
#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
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

QString keyOf(const QString& name, int w, int h, QSize size, QPoint offset) {
    return name + QLatin1Char('@') + QString::number(w) + QLatin1Char('x') + QString::number(h) + QLatin1Char('/') +
           QString::number(size.width()) + QLatin1Char('x') + QString::number(size.height()) + QLatin1Char('+') +
           QString::number(offset.x()) + QLatin1Char('+') + QString::number(offset.y());
}

// The picture `a`, `size` in design pixels, painted into w by h pixels that
// cover `whole`.
QImage paintImage(const Artwork* a, int w, int h, QSize size, QRectF whole) {
    QImage image = clearImage(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(static_cast<double>(w) / whole.width(), static_cast<double>(h) / whole.height());
    p.translate(-whole.topLeft());
    draw(*a, p, QSizeF(size), whole);
    p.end();
    // An opaque picture is marked so, on the thread that painted it: making
    // a pixmap of it then needs no look at every pixel for transparency.
    const int count = w * h;
    const auto* pixel = reinterpret_cast<const QRgb*>(image.constBits());
    if (std::all_of(pixel, pixel + count, [](QRgb c) { return qAlpha(c) == 255; }))
        image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

// The pictures being painted ahead, by key; only the program's thread
// touches the table, the workers only their own picture.
QHash<QString, std::shared_future<QImage>>& ahead() {
    static QHash<QString, std::shared_future<QImage>> h;
    return h;
}

int g_largePaintedHere = 0;

// The workers that paint ahead, the program's own: they paint only with time
// the program's thread and the rest of the desktop leave over, so that the
// window shown now is never slowed by what is painted for later. Painting
// takes the application's fonts, so the program waits for them before it
// ends.
QThreadPool& painters() {
    static QThreadPool* pool = [] {
        auto* made = new QThreadPool(QCoreApplication::instance());
        made->setThreadPriority(QThread::IdlePriority);
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, made,
                         [made] { made->waitForDone(); });
        return made;
    }();
    return *pool;
}

// Room for the small pictures in use (animals, fruit, icons), in kB.
constexpr qsizetype kSmallPicturesKb = 2 * 1024;

QCache<QString, QPixmap>& cache() {
    // The pictures painted last are kept: two of the largest (the shown
    // window's background and its menu's, so that going back to the menu
    // paints nothing afresh) and the small pictures in use. A picture of a
    // window not seen for a while is painted again when needed.
    static QCache<QString, QPixmap> kept(kSmallPicturesKb);  // in kB
    return kept;
}

struct Request {
    const Artwork* artwork = nullptr;
    int w = 0, h = 0;
    QSize size;
    QRectF whole;
    QString key;
};

Request request(const QString& name, double scale, qreal devicePixelRatio, QSize size, QRectF whole) {
    const Artwork* a = find(name);
    if (!a || scale <= 0)
        return {};
    if (size.isEmpty())
        size = QSize(a->width, a->height);
    if (whole.isEmpty())
        whole = QRectF(QPointF(0, 0), QSizeF(size));
    const double k = scale * devicePixelRatio;
    const int w = std::max(1, static_cast<int>(std::lround(whole.width() * k)));
    const int h = std::max(1, static_cast<int>(std::lround(whole.height() * k)));
    const QPoint offset(static_cast<int>(std::lround(whole.x() * k)), static_cast<int>(std::lround(whole.y() * k)));
    return {a, w, h, size, whole, keyOf(name, w, h, size, offset)};
}

// Whether the picture painted ahead under `key` is there and finished.
bool readyAhead(const QString& key) {
    const auto it = ahead().constFind(key);
    return it != ahead().constEnd() && it->wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// The picture painted ahead for `r`, if it is ready; null otherwise. Either
// way it leaves the table: one still being painted is finished by its worker
// and freed with the worker's copy.
QImage takeAhead(const Request& r) {
    QImage image;
    if (readyAhead(r.key))
        image = ahead().value(r.key).get();
    ahead().remove(r.key);
    return image;
}

// Keeps `image`, painted for `r`, in the cache as a pixmap.
QPixmap keep(const Request& r, qreal devicePixelRatio, QImage image) {
    QPixmap result = QPixmap::fromImage(std::move(image));
    result.setDevicePixelRatio(devicePixelRatio);
    const qsizetype kb = std::max<qsizetype>(1, qsizetype(r.w) * r.h * 4 / 1024);
    if (2 * kb + kSmallPicturesKb > cache().maxCost())
        cache().setMaxCost(2 * kb + kSmallPicturesKb);
    cache().insert(r.key, new QPixmap(result), kb);
    return result;
}

}  // namespace

void makeAhead(const QString& name, double scale, qreal devicePixelRatio, QSize size, QRectF whole) {
    const Request r = request(name, scale, devicePixelRatio, size, whole);
    if (!r.artwork || cache().contains(r.key) || ahead().contains(r.key))
        return;
    auto promise = std::make_shared<std::promise<QImage>>();
    ahead().insert(r.key, promise->get_future().share());
    painters().start([promise, r] { promise->set_value(paintImage(r.artwork, r.w, r.h, r.size, r.whole)); });
}

void keepAhead(const QString& name, double scale, qreal devicePixelRatio, QSize size, QRectF whole) {
    const Request r = request(name, scale, devicePixelRatio, size, whole);
    if (r.artwork && !cache().contains(r.key) && readyAhead(r.key))
        keep(r, devicePixelRatio, takeAhead(r));
}

void dropAhead() {
    // A picture still being painted is finished by its worker and freed
    // with the worker's copy.
    ahead().clear();
}

int largePaintedHere() { return g_largePaintedHere; }

void waitForPainters() { painters().waitForDone(); }

void install(std::span<const Artwork> artworks) {
    for (const Artwork& a : artworks)
        index().insert(QString::fromUtf8(a.name), &a);
}

void draw(const Artwork& artwork, QPainter& p, QSizeF size, QRectF whole) {
    if (!artwork.scene) {
        artwork.paint(p, size);
        return;
    }
    if (whole.isEmpty())
        whole = QRectF(QPointF(0, 0), size);
    artwork.scene(p, size, whole);
}

bool has(const QString& name) { return find(name) != nullptr; }

QSize designSize(const QString& name) {
    const Artwork* a = find(name);
    return a ? QSize(a->width, a->height) : QSize();
}

QPixmap pixmap(const QString& name, double scale, qreal devicePixelRatio, QSize size, QRectF whole) {
    const Request r = request(name, scale, devicePixelRatio, size, whole);
    if (!r.artwork)
        return {};
    if (const QPixmap* kept = cache().object(r.key))
        return *kept;
    // A picture still being painted ahead is not waited for: its worker
    // paints only with time the rest of the machine leaves over, and a busy
    // machine may leave it none for a long while. It is painted here instead.
    QImage image = takeAhead(r);
    if (image.isNull()) {
        image = paintImage(r.artwork, r.w, r.h, r.size, r.whole);
        if (r.size.width() * r.size.height() >= kLarge)
            ++g_largePaintedHere;
    }
    return keep(r, devicePixelRatio, std::move(image));
}

}  // namespace pictures
