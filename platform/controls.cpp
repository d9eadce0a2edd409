#include "platform/controls.h"

#include <QImageReader>
#include <QMovie>
#include <QPainter>

#include "platform/pictures.h"
#include "platform/services.h"
#include "platform/twips.h"

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    m_canvas.changed = [this] { update(); };
    setAutoFillBackground(true);
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    m_canvas.paint(p, m_scale, devicePixelRatioF());
    if (m_border) {
        // The classic sunken edge: dark on the top and left, light below.
        p.setPen(QColor(128, 128, 128));
        p.drawLine(0, 0, width() - 1, 0);
        p.drawLine(0, 0, 0, height() - 1);
        p.setPen(QColor(255, 255, 255));
        p.drawLine(1, height() - 1, width() - 1, height() - 1);
        p.drawLine(width() - 1, 1, width() - 1, height() - 1);
    }
}

void ImageBox::paintEvent(QPaintEvent*) {
    if (m_picture.isEmpty())
        return;
    QPainter p(this);
    p.drawPixmap(0, 0, pictures::pixmap(m_picture, m_scale, devicePixelRatioF()));
}

Animation::Animation(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
}

void Animation::setFile(const QString& path) {
    m_file = path;
    if (m_movie) {
        m_movie->stop();
        delete m_movie;
        m_movie = nullptr;
    }
    clear();
    auto* movie = new QMovie(path, QByteArray(), this);
    if (!movie->isValid()) {
        delete movie;
        return;
    }
    m_movie = movie;
    setMovie(m_movie);
    setScale(m_scale);
    m_movie->start();
}

bool Animation::isPlaying() const {
    return m_movie && m_movie->state() == QMovie::Running;
}

void Animation::setScale(double scale) {
    m_scale = scale;
    if (!m_movie)
        return;
    // The animation keeps its proportions and is scaled with the window.
    const QSize own = QImageReader(m_file).size();
    if (own.isValid())
        m_movie->setScaledSize(own * scale);
}

Timer::Timer(QObject* parent, int interval) : QObject(parent) {
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
    setInterval(interval);
}

void Timer::setInterval(int ms) {
    m_interval = ms;
    restart();
}

void Timer::setEnabled(bool enabled) {
    m_enabled = enabled;
    restart();
}

void Timer::restart() {
    m_timer.stop();
    if (m_enabled && m_interval > 0 && services().timersRun)
        m_timer.start(m_interval);
}
