// How a form leaves the screen: closed through its title bar or by the
// program's end, and hidden without keeping its window.
#include "platform/form.h"

#include <QCloseEvent>
#include <QTimer>

#include "platform/formmanager.h"

void Form::releaseWindow() {
    // A hidden form keeps its controls, variables and drawing, but not the
    // pixels of its window: they are painted again when it is next shown,
    // and the many windows a visit leaves hidden do not each hold a copy of
    // themselves. Done from the event loop, since the form may be hiding
    // itself from one of its own handlers.
    QTimer::singleShot(0, this, [this] {
        if (isHidden() && testAttribute(Qt::WA_WState_Created))
            destroy();
    });
}

void Form::closeEvent(QCloseEvent* event) {
    // A close through the window's title bar is the user's own, and there it
    // does what the window's exit does; it never takes a window away by
    // itself. Every other close comes from the program being asked to end
    // (the desktop logging out, a quit, a close of every window), and the
    // program ends, whichever window is shown.
    const bool ending = m_manager && m_manager->isEnding();
    if (event->spontaneous() && !ending) {
        event->ignore();
        if (onTitleBarClose)
            onTitleBarClose();
        return;
    }
    event->accept();
    if (m_manager && !ending)
        m_manager->end();
}
