#include "platform/screenfit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/form.h"

namespace screenfit {

double fittedScale(QSize available, QSize largest, QMargins frame, double share) {
    if (largest.isEmpty())
        return 1.0;
    const double byWidth = (available.width() * share - frame.left() - frame.right()) / largest.width();
    const double byHeight = (available.height() * share - frame.top() - frame.bottom()) / largest.height();
    // To the hundredth below, so that the window is never a pixel too big.
    const double scale = std::floor(std::min(byWidth, byHeight) * 100.0 + 1e-9) / 100.0;
    return std::max(scale, 0.1);
}

double zoomedIn(double scale, double largest) {
    const double next = (std::floor(scale / kZoomStep + 1e-6) + 1) * kZoomStep;
    return std::max(scale, std::min(next, largest));
}

double zoomedOut(double scale, double smallest) {
    const double next = (std::ceil(scale / kZoomStep - 1e-6) - 1) * kZoomStep;
    return std::min(scale, std::max(next, smallest));
}

}  // namespace screenfit

namespace {

QSize sizeAt(const Form* form, double scale) { return form->designSize() * scale; }

// The frame the window manager put round the window, as far as it is known.
QMargins frameOf(const QWidget* form) {
    const QRect outer = form->frameGeometry(), inner = form->geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

}  // namespace

ScreenFit::ScreenFit(QObject* parent) : QObject(parent) {
    if (qApp)
        qApp->installEventFilter(this);
}

void ScreenFit::fitToScreen(QSize largest) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        std::fprintf(stderr, "suanyuan: the desktop reports no screen; the windows open at their design size\n");
        return;
    }
    const QSize area = screen->availableGeometry().size();
    m_fitted = screenfit::fittedScale(area, largest);
    m_largestScale = std::max(m_fitted, screenfit::fittedScale(area, largest, screenfit::kAssumedFrame, 1.0));
    m_smallestScale = std::min(screenfit::kSmallestZoom, m_fitted);
    m_scale = m_fitted;
}

void ScreenFit::setScale(double scale) {
    if (scale > 0)
        m_scale = scale;
}

Form* ScreenFit::current() const { return m_current && m_current->isVisible() ? m_current.data() : nullptr; }

QMargins ScreenFit::frameFor(const Form* form) const {
    // A shown window has its frame; one not shown yet, or one coming out of
    // full screen, will most likely get the frame the windows before it had.
    if (form->isVisible() && !(form->windowState() & Qt::WindowFullScreen))
        return frameOf(form);
    return m_frame.value_or(screenfit::kAssumedFrame);
}

double ScreenFit::scaleFor(const Form* form, const QRect& available, const QMargins& frame) const {
    // A window larger than its screen would be partly out of reach.
    const double fits = screenfit::fittedScale(available.size(), form->designSize(), frame, 1.0);
    return std::min(m_scale, fits);
}

QScreen* ScreenFit::screen() const {
    QScreen* screen = m_hasCentre ? QGuiApplication::screenAt(m_centre) : nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}

void ScreenFit::place(Form* form) {
    m_placing = true;
    // The frame is taken while the window is still in the state it was in.
    const QMargins frame = frameFor(form);
    form->setWindowState(form->windowState() & ~(Qt::WindowFullScreen | Qt::WindowMaximized));
    QScreen* screen = this->screen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const double scale = scaleFor(form, area, frame);
    const QSize size = sizeAt(form, scale);
    m_given.insert(form, size);
    form->setGivenScale(scale);
    form->resize(size);
    // Centred where the window before was, and wholly on the screen.
    QRect outer = QRect(QPoint(), size).marginsAdded(frame);
    outer.moveCenter(m_hasCentre ? m_centre : area.center());
    outer.moveLeft(std::max(area.left(), std::min(outer.left(), area.right() + 1 - outer.width())));
    outer.moveTop(std::max(area.top(), std::min(outer.top(), area.bottom() + 1 - outer.height())));
    form->move(outer.topLeft());
    m_placing = false;
}

void ScreenFit::prepare(Form* form) {
    if (!m_given.contains(form)) {
        m_given.insert(form, QSize());
        connect(form, &QObject::destroyed, this, [this, form] { m_given.remove(form); });
    }
    if (!m_fullScreen) {
        place(form);
    } else if (QScreen* screen = this->screen(); screen && !form->isVisible()) {
        // A window shown full screen covers its screen: laid out at that
        // size ahead of its showing, it is shown as it was laid out.
        form->setGeometry(screen->geometry());
    }
}

void ScreenFit::show(Form* form) {
    m_current = form;
    prepare(form);
    if (m_fullScreen)
        form->showFullScreen();
    else
        form->show();
    emit shown(form->formName());
}

void ScreenFit::setFullScreen(bool on) {
    Form* form = current();
    const bool entering = on && !m_fullScreen;
    if (form && entering && !(form->windowState() & Qt::WindowFullScreen)) {
        m_centre = form->frameGeometry().center();
        m_hasCentre = true;
        m_frame = frameOf(form);
        m_beforeFullScreen = form->geometry();
    } else if (entering) {
        m_beforeFullScreen = QRect();
    }
    m_fullScreen = on;
    if (!form)
        return;
    if (on) {
        form->showFullScreen();
    } else {
        place(form);
        // The window that went full screen comes back to exactly where it
        // was. Its client area is given, not its frame: while the window
        // manager has not yet put the frame back, the frame Qt knows is the
        // full screen's empty one, and a position worked out from it would
        // move the window by the height of its title bar.
        if (form->size() == m_beforeFullScreen.size())
            form->setGeometry(m_beforeFullScreen);
        form->show();
    }
    // What was made ahead for the window's other size is made again.
    emit shown(form->formName());
}

void ScreenFit::zoomIn() {
    const double largest = m_largestScale > 0 ? m_largestScale : std::numeric_limits<double>::max();
    zoomTo(screenfit::zoomedIn(m_scale, largest));
}

void ScreenFit::zoomOut() { zoomTo(screenfit::zoomedOut(m_scale, m_smallestScale)); }

void ScreenFit::zoomReset() { zoomTo(m_fitted); }

void ScreenFit::zoomTo(double scale) {
    m_scale = scale;
    // The shown window takes the new scale about its own centre.
    if (Form* form = current(); form && !m_fullScreen) {
        m_centre = form->frameGeometry().center();
        m_hasCentre = true;
        place(form);
    }
}

bool ScreenFit::handleKey(Form* form, int key, Qt::KeyboardModifiers modifiers) {
    m_current = form;
    const Qt::KeyboardModifiers held = modifiers & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (key == Qt::Key_F11 && held == Qt::NoModifier) {
        toggleFullScreen();
        return true;
    }
    if (key == Qt::Key_Escape && held == Qt::NoModifier && m_fullScreen) {
        setFullScreen(false);
        return true;
    }
    if (held != Qt::ControlModifier)
        return false;
    switch (key) {
    case Qt::Key_Equal:
    case Qt::Key_Plus:
        zoomIn();
        return true;
    case Qt::Key_Minus:
        zoomOut();
        return true;
    case Qt::Key_0:
        zoomReset();
        return true;
    default:
        return false;
    }
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::Resize && type != QEvent::Hide)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    auto* form = qobject_cast<Form*>(widget->window());
    if (!form || !m_given.contains(form))
        return false;
    if (type == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        return handleKey(form, key->key(), key->modifiers());
    }
    if (widget != form)
        return false;
    if (type == QEvent::Hide) {
        // The next window opens where this one was.
        if (!(form->windowState() & Qt::WindowFullScreen)) {
            m_centre = form->frameGeometry().center();
            m_hasCentre = true;
            m_frame = frameOf(form);
        }
        return false;
    }
    // A size the program did not give the window is the child's own; it
    // becomes the program's scale. Full screen changes only that window.
    if (m_placing || !form->isVisible() || (form->windowState() & Qt::WindowFullScreen))
        return false;
    const QSize size = static_cast<QResizeEvent*>(event)->size();
    if (size == m_given.value(form))
        return false;
    m_given.insert(form, size);
    const QSize design = form->designSize();
    m_scale = std::min(double(size.width()) / design.width(), double(size.height()) / design.height());
    return false;
}
