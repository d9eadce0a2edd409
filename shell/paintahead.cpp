#include "shell/paintahead.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>

#include "shell/navigation.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/formmanager.h"
#include "platform/pictures.h"

namespace {

// The windows `menu` opens.
QStringList windowsOpenedFrom(const QString& menu) {
    QStringList windows;
    for (const MenuLink& link : menuLinks())
        if (QLatin1String(link.menu) == menu && link.action == MenuLink::Action::Open)
            windows << QString::fromUtf8(link.target);
    return windows;
}

bool g_makingAhead = false;

// One window at a time, each from its own turn of the event loop, so that a
// click of the child's waits for one at most; stopped once the menu is left.
void makeAhead(FormManager& forms, const QString& menu, QStringList windows) {
    g_makingAhead = !windows.isEmpty();
    if (windows.isEmpty())
        return;
    QTimer::singleShot(0, qApp, [&forms, menu, windows]() mutable {
        const Form* shown = forms.find(menu);
        if (!shown || !shown->isVisible()) {
            g_makingAhead = false;
            return;
        }
        forms.makeAhead(windows.takeFirst());
        makeAhead(forms, menu, windows);
    });
}

}  // namespace

bool workingAhead() { return g_makingAhead; }

void paintAheadFromMenus(FormManager& forms) {
    forms.screen().shown = [&forms](const QString& window) {
        // The window is painted first, undisturbed, from what was made ahead
        // for it; only then are the other windows made ahead dropped (their
        // pictures went as it was shown), and a menu makes its own windows
        // ahead. A child looks at a menu far longer than this before picking
        // a window.
        QTimer::singleShot(kAfterMenuShown, qApp, [&forms, window] {
            const Form* shown = forms.find(window);
            if (!shown || !shown->isVisible())
                return;
            pictures::dropPaintedAhead();
            forms.dropMadeAhead();
            const QStringList opened = windowsOpenedFrom(window);
            // Free pages are given back only under a menu, which asks for
            // them again while the child looks at it; under an exercise the
            // next window is the menu on the way back, whose showing would
            // wait for them.
            if (!opened.isEmpty())
                giveBackFreeMemory();
            makeAhead(forms, window, opened);
        });
    };
}
