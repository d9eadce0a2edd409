#include "walk.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QWindow>
#include <algorithm>

#include "platform/form.h"
#include "platform/formmanager.h"
#include "shell/largestwindow.h"
#include "shell/navigation.h"
#include "shell/paintahead.h"
#include "platform/pictures.h"

void useOffscreenScreen(QSize size) {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariable("QT_QPA_PLATFORM") != "offscreen")
        return;
    const QString path = QDir::temp().filePath(
        QStringLiteral("suanyuan-bench-screen-%1x%2.json").arg(size.width()).arg(size.height()));
    QFile config(path);
    if (config.open(QIODevice::WriteOnly | QIODevice::Truncate))
        config.write(QStringLiteral(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": %1, "height": %2,
                         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                         .arg(size.width())
                         .arg(size.height())
                         .toUtf8());
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).toLocal8Bit());
}

double namedScale(const QString& name) {
    if (name == QLatin1String("full"))
        return kFullScreen;
    if (name.startsWith(QLatin1String("fit:"))) {
        const QStringList size = name.mid(4).split(QLatin1Char('x'));
        return screenfit::fittedScale(QSize(size.value(0).toInt(), size.value(1).toInt()), kLargestWindow);
    }
    return name.toDouble();
}

std::vector<Opening> openings(const FormManager& forms) {
    std::vector<Opening> menus, windows;
    for (const MenuLink& link : menuLinks()) {
        if (link.action != MenuLink::Action::Open || !forms.knows(QString::fromUtf8(link.target)))
            continue;
        const bool isMenu = std::any_of(menuLinks().begin(), menuLinks().end(), [&link](const MenuLink& l) {
            return QLatin1String(l.menu) == QLatin1String(link.target);
        });
        (isMenu ? menus : windows).push_back({link.menu, link.button, link.target});
    }
    menus.insert(menus.end(), windows.begin(), windows.end());
    return menus;
}

Walk::Walk(FormManager& forms, double scale) : m_forms(forms), m_scale(scale) {
    if (scale == kFullScreen)
        m_forms.screen().setFullScreen(true);
    else
        m_forms.screen().setScale(scale);
    m_ahead = new PaintAhead(m_forms);
    m_forms.show(QStringLiteral("mathfirst"));
    paint(QStringLiteral("mathfirst"));
    // What a click on the welcome text does.
    m_forms.unload(QStringLiteral("mathfirst"));
    deleteUnloaded();
    m_forms.show(QStringLiteral("mathmain"));
    paint(QStringLiteral("mathmain"));
}

namespace {

// Notices the first paint of a window after it is set up.
class PaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

}  // namespace

// Unloaded windows go once control is back in the program's event loop. The
// walk runs outside any event loop, where processEvents() leaves them be, so
// it deletes them itself; otherwise every unloaded window would stay, with
// its animations running.
void Walk::deleteUnloaded() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

Form* Walk::paint(const QString& name) {
    Form* form = m_forms.find(name);
    // The program opens every window at its scale; only a window larger
    // than the screen opens smaller, and the walk shows it at its scale.
    if (m_scale != kFullScreen && form->size() != form->designSize() * m_scale)
        form->resize(form->designSize() * m_scale);
    // A shown window paints once the platform reports it exposed, from the
    // event loop, as in the program; the whole window is painted in one go.
    PaintWatch watch;
    form->installEventFilter(&watch);
    form->update();
    QElapsedTimer waited;
    waited.start();
    while (!watch.painted && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    form->removeEventFilter(&watch);
    m_shown = name;
    ++m_switches;
    return form;
}

void Walk::look() const {
    QElapsedTimer looked;
    looked.start();
    while (looked.elapsed() < PaintAhead::kAfterShown + 50 || m_ahead->working())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    pictures::waitForPainters();
}

Form* Walk::open(const Opening& opening) {
    m_forms.find(opening.menu)->button(opening.button)->click();
    return paint(opening.target);
}

void Walk::leave() {
    // What the desktop sends when the title bar's close is clicked.
    QCloseEvent close;
    QCoreApplication::sendEvent(m_forms.find(m_shown)->windowHandle(), &close);
    const QStringList visible = m_forms.visible();
    QCoreApplication::processEvents();
    deleteUnloaded();
    if (visible.size() == 1)
        paint(visible.front());
}

void Walk::reach(const QString& menu) {
    if (m_shown == menu)
        return;
    while (m_shown != QLatin1String("mathmain"))
        leave();
    if (menu == QLatin1String("mathmain"))
        return;
    for (const Opening& o : openings(m_forms))
        if (o.menu == QLatin1String("mathmain") && o.target == menu) {
            open(o);
            return;
        }
}
