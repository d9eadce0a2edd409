// Mouse, keyboard and manual drag handling of a form. Everything is built on
// the events' own positions, never on the global cursor, so it behaves the
// same on every platform, offscreen and in tests.
#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/form.h"
#include "platform/pictures.h"
#include "platform/twips.h"

namespace {

// Maps a Qt button to the code the MouseDown handlers receive: left 1, right 2, middle 4, and 0
// for any other button.
int buttonCode(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

// Adds the modifiers into one shift code (Shift 1, Ctrl 2, Alt 4), so Shift with Alt gives 5.
int shiftCode(Qt::KeyboardModifiers m) {
    return ((m & Qt::ShiftModifier) ? 1 : 0) | ((m & Qt::ControlModifier) ? 2 : 0) | ((m & Qt::AltModifier) ? 4 : 0);
}

}  // namespace

// Each begun drag sets one override cursor, which endDrag restores. A drag already under way is
// therefore ended first, so that cursors do not pile up.
void Form::beginDrag(const QString& source) {
    QWidget* w = control(source);
    if (!w)
        return;
    if (m_dragSource)
        endDrag();
    m_dragSource = w;
    m_dragInside.clear();
    const QString icon = m_dragIcons.value(source);
    if (!icon.isEmpty() && pictures::has(icon))
        QApplication::setOverrideCursor(QCursor(pictures::pixmap(icon, 1.0)));
    else
        QApplication::setOverrideCursor(QCursor(Qt::DragMoveCursor));
}

// Does nothing when no drag is on, so each cursor set by beginDrag is restored only once.
void Form::endDrag() {
    if (!m_dragSource)
        return;
    m_dragSource = nullptr;
    m_dragInside.clear();
    QApplication::restoreOverrideCursor();
}

void Form::dragMove(QWidget* from, QPointF pos) {
    // Positions are compared in form coordinates, so a pointer over a target that is in a frame is
    // still matched.
    const QPoint at = from->mapTo(this, pos.toPoint());
    // Copy: a handler may end the drag, which stops the notices at once.
    const std::vector<QWidget*> targets = m_dropTargets;
    for (QWidget* target : targets) {
        // A handler run for an earlier target may have ended the drag. The remaining targets then
        // get no notice.
        if (!m_dragSource)
            return;
        const QRect area(target->mapTo(this, QPoint(0, 0)), target->size());
        const bool inside = target->isVisible() && area.contains(at);
        const auto known = std::find(m_dragInside.begin(), m_dragInside.end(), target);
        const bool wasInside = known != m_dragInside.end();
        // A target the pointer is neither over nor was over gets no notice at all.
        if (!inside && !wasInside)
            continue;
        // Entering gives 0 and records the target, leaving gives 1 and forgets it, and staying
        // over gives 2.
        int state = 2;
        if (inside && !wasInside) {
            state = 0;
            m_dragInside.push_back(target);
        } else if (!inside) {
            state = 1;
            m_dragInside.erase(known);
        }
        // For a target at (100, 50) and the pointer at (130, 60), the handler gets (30, 10)
        // pixels, turned into twips at the form's scale.
        const QPoint local = at - area.topLeft();
        m_dragOvers.run(target, m_dragSource, twips::fromPixels(local.x(), m_scale), twips::fromPixels(local.y(), m_scale),
                        state);
    }
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* me = static_cast<QMouseEvent*>(event);
        // The pressed control is remembered, so a release counts as a click only on the control
        // the press began on.
        m_pressed = watched;
        m_mouseDowns.run(watched, buttonCode(me->button()), shiftCode(me->modifiers()),
                         twips::fromPixels(me->position().x(), m_scale), twips::fromPixels(me->position().y(), m_scale));
        return false;
    }
    case QEvent::MouseMove: {
        auto* me = static_cast<QMouseEvent*>(event);
        // Moves are followed only while a drag is on and some mouse button is held.
        if (m_dragSource && (me->buttons() & Qt::MouseButtonMask))
            dragMove(w, me->position());
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(event);
        const bool wasPressed = m_pressed == watched;
        m_pressed = nullptr;
        // Releasing the button ends a drag that no target took: nothing moves.
        if (m_dragSource)
            endDrag();
        // Buttons report their clicks themselves.
        if (wasPressed && !qobject_cast<QAbstractButton*>(w) && w->rect().contains(me->position().toPoint()) &&
            m_clicks.run(watched))
            return true;
        return false;
    }
    case QEvent::KeyPress: {
        auto* ke = static_cast<QKeyEvent*>(event);
        if (ke->key() != Qt::Key_Return && ke->key() != Qt::Key_Enter)
            return false;
        // Only Return and Enter reach the handlers, and what they report decides whether the key
        // still goes on to the control.
        return m_enters.run(watched);
    }
    case QEvent::FocusIn: {
        m_focus.run(watched);
        return false;
    }
    default:
        return false;
    }
}
