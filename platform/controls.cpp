#include "platform/controls.h"

#include <QDir>
#include <QImageReader>
#include <QMovie>
#include <QPainter>
#include <QRectF>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QTextLayout>
#include <algorithm>
#include <cstdio>

#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/pictures.h"
#include "platform/services.h"
#include "platform/textoutline.h"
#include "platform/twips.h"

namespace {

double pixelSize(const QFont& f) { return f.pixelSize() > 0 ? f.pixelSize() : QFontMetricsF(f).height(); }

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    m_canvas.changed = [this] { update(); };
    setAutoFillBackground(true);
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    m_canvas.paint(p, m_scale, devicePixelRatioF());
    if (m_border) {
        // The classic sunken edge, two lines deep: shadow and dark shadow on
        // the top and left, highlight and light face below and on the right.
        const int r = width() - 1, b = height() - 1;
        auto edge = [&p](QColor topLeft, QColor bottomRight, int x1, int y1, int x2, int y2) {
            p.setPen(topLeft);
            p.drawLine(x1, y1, x2 - 1, y1);
            p.drawLine(x1, y1, x1, y2 - 1);
            p.setPen(bottomRight);
            p.drawLine(x1, y2, x2, y2);
            p.drawLine(x2, y1, x2, y2);
        };
        edge(QColor(128, 128, 128), QColor(255, 255, 255), 0, 0, r, b);
        edge(QColor(64, 64, 64), QColor(212, 208, 200), 1, 1, r - 1, b - 1);
    }
}

void Button::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QPalette::ColorGroup group = option.palette.currentColorGroup();
    option.palette = colors::shared(palette());
    option.palette.setCurrentColorGroup(group);
    painter.drawControl(QStyle::CE_PushButton, option);
}

void Label::paintEvent(QPaintEvent* event) {
    if (text().isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    // The Chinese faces the layouts were made with give a blank half the width
    // of a character; the answer boxes that stand in runs of blanks need that.
    QString shown = text();
    const bool halfWidthBlanks =
        fonts::isChinese(font()) && shown.contains(QLatin1Char(' '));
    if (halfWidthBlanks)
        shown.replace(QLatin1Char(' '), QChar(0x2002));
    const QRect area = contentsRect();
    const QColor colour = palette().color(QPalette::WindowText);
    if (!wordWrap()) {
        // The faces found on the machine are not always as narrow as those the
        // layouts were made with: a line too long for its label is set a
        // little smaller rather than cut off at both ends. A text of several
        // lines keeps its lines, each whole, and is set smaller when they do
        // not all fit into the label's height.
        QFont f = font();
        const QStringList lines = shown.split(QLatin1Char('\n'));
        const QFontMetricsF metrics(f);
        double wide = 0;
        for (const QString& line : lines)
            wide = std::max(wide, metrics.horizontalAdvance(line));
        const double tall = lines.size() > 1 ? lines.size() * metrics.height() : 0;
        double shrink = wide > area.width() ? area.width() / wide : 1.0;
        if (tall > area.height())
            shrink = std::min(shrink, area.height() / tall);
        const bool fits = shrink >= 1.0;
        if (fits && !halfWidthBlanks && lines.size() == 1 && !m_outlined) {
            QLabel::paintEvent(event);
            return;
        }
        if (!fits && f.pixelSize() > 0)
            f.setPixelSize(std::max(1, static_cast<int>(f.pixelSize() * shrink)));
        QPainter p(this);
        if (autoFillBackground())
            p.fillRect(rect(), palette().window());
        p.setFont(f);
        if (m_outlined) {
            textoutline::draw(p, textoutline::glyphs(shown, f, area, alignment()), colour, pixelSize(f));
        } else {
            p.setPen(colour);
            p.drawText(area, static_cast<int>(alignment()) | (lines.size() > 1 ? 0 : Qt::TextSingleLine), shown);
        }
        if (frameStyle() != QFrame::NoFrame)
            drawFrame(&p);
        return;
    }
    QPainter p(this);
    if (autoFillBackground())
        p.fillRect(rect(), palette().window());
    const int size = font().pixelSize() > 0 ? font().pixelSize() : QFontMetrics(font()).height();
    const double lineHeight = size * 1.2;
    if (m_outlined) {
        const QPainterPath glyphs = textoutline::glyphs(shown, font(), area, alignment() & Qt::AlignHorizontal_Mask,
                                                        true, lineHeight);
        textoutline::draw(p, glyphs, colour, pixelSize(font()));
        if (frameStyle() != QFrame::NoFrame)
            drawFrame(&p);
        return;
    }
    QTextLayout layout(shown, font());
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    double y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        // Each line box is lineHeight tall, with the glyphs centred in it.
        line.setPosition(QPointF(0, y + (lineHeight - line.height()) / 2));
        y += lineHeight;
    }
    layout.endLayout();
    p.setPen(colour);
    layout.draw(&p, area.topLeft());
    if (frameStyle() != QFrame::NoFrame)
        drawFrame(&p);
}

void Frame::paintEvent(QPaintEvent* event) {
    if (!m_outlined || title().isEmpty()) {
        QGroupBox::paintEvent(event);
        return;
    }
    // The frame is drawn by the style with its caption left out, and the
    // caption then in its place, ringed by its outline.
    QStylePainter p(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QColor colour = palette().color(QPalette::WindowText);
    option.textColor = Qt::transparent;
    option.palette.setColor(QPalette::WindowText, Qt::transparent);
    p.drawComplexControl(QStyle::CC_GroupBox, option);
    const QRectF caption = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
    textoutline::draw(p, textoutline::glyphs(title(), font(), caption, Qt::AlignCenter), colour, pixelSize(font()));
}

void ImageBox::makeAhead() const {
    if (!m_picture.isEmpty())
        pictures::makeAhead(m_picture, m_scale, devicePixelRatioF());
}

void ImageBox::keepAhead() const {
    if (!m_picture.isEmpty())
        pictures::keepAhead(m_picture, m_scale, devicePixelRatioF());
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

void Animation::setFile(const QString& path, const FramePainter* own) {
    m_file = path;
    m_own = nullptr;
    if (m_movie) {
        m_movie->stop();
        delete m_movie;
        m_movie = nullptr;
    }
    clear();
    auto* movie = new QMovie(path, QByteArray(), this);
    if (!movie->isValid()) {
        // The window goes on without it; the start screen still works.
        std::fprintf(stderr, "suanyuan: cannot play the animation %s\n", qPrintable(QDir::toNativeSeparators(path)));
        delete movie;
        return;
    }
    m_movie = movie;
    m_own = own;
    m_size = QImageReader(m_file).size();
    // The movie stays the label's, so that whoever looks at the label finds
    // what it plays; the frames are drawn by paintEvent().
    setMovie(m_movie);
    QObject::connect(m_movie, &QMovie::frameChanged, this, [this] { update(); });
    m_movie->start();
}

bool Animation::isPlaying() const {
    return m_movie && m_movie->state() == QMovie::Running;
}

void Animation::setScale(double scale) {
    m_scale = scale;
    update();
}

void Animation::paintEvent(QPaintEvent*) {
    if (!m_movie || !m_size.isValid())
        return;
    // The animation keeps its proportions, is scaled with the window and
    // stands in the middle of its rectangle.
    const QSizeF shown = QSizeF(m_size) * m_scale;
    const QRectF box(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_own && m_own->size.isValid()) {
        const int frame = std::max(0, m_movie->currentFrameNumber()) % std::max(1, m_own->frames);
        p.translate(box.topLeft());
        p.scale(box.width() / m_own->size.width(), box.height() / m_own->size.height());
        p.setClipRect(QRectF(QPointF(0, 0), QSizeF(m_own->size)));
        m_own->paint(p, frame);
        return;
    }
    p.drawImage(box, m_movie->currentImage());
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
