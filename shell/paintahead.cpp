#include "shell/paintahead.h"

#include <QTimer>

#include "shell/navigation.h"
#include "platform/heap.h"
#include "platform/form.h"
#include "platform/formmanager.h"

namespace {

// The windows `menu` opens.
QStringList windowsOpenedFrom(const QString& menu) {
    QStringList windows;
    for (const MenuLink& link : menuLinks())
        if (QLatin1String(link.menu) == menu && link.action == MenuLink::Action::Open)
            windows << QString::fromUtf8(link.target);
    return windows;
}

}  // namespace

PaintAhead::PaintAhead(FormManager& forms) : QObject(&forms.screen()), m_forms(forms) {
    connect(&forms.screen(), &ScreenFit::shown, this, &PaintAhead::windowShown);
}

void PaintAhead::windowShown(const QString& window) {
    // Timers with this object as their context are dropped with it.
    QTimer::singleShot(kAfterShown, this, [this, window] { settle(window); });
}

void PaintAhead::settle(const QString& window) {
    const Form* shown = m_forms.find(window);
    if (!shown || !shown->isVisible())
        return;
    m_forms.dropAhead();
    m_menu = window;
    m_waiting = windowsOpenedFrom(window);
    if (m_waiting.isEmpty())
        return;
    // Free pages are given back only under a menu, which asks for them again
    // while the child looks at it; under an exercise the next window is the
    // menu on the way back, whose showing would wait for them.
    giveBackFreeMemory();
    makeNext();
}

void PaintAhead::makeNext() {
    // One window at a time, each from its own turn of the event loop, so
    // that a click of the child's waits for one at most; stopped once the
    // menu is left.
    QTimer::singleShot(0, this, [this] {
        const Form* menu = m_forms.find(m_menu);
        if (!menu || !menu->isVisible() || m_waiting.isEmpty()) {
            m_waiting.clear();
            return;
        }
        m_forms.makeAhead(m_waiting.takeFirst());
        if (!m_waiting.isEmpty())
            makeNext();
    });
}
