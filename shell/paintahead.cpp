#include "shell/paintahead.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>

#include "shell/navigation.h"
#include "platform/form.h"
#include "platform/formmanager.h"
#include "platform/pictures.h"

namespace {

// The large pictures of each window: its background, or a picture of its
// own as large as one. A test opens every window and keeps this list true.
struct WindowPicture {
    const char* window;
    const char* picture;
};
constexpr WindowPicture kLargePictures[] = {
    {"mathmain", "mathmain.background"},   {"formula", "submenu.background"}, {"comp", "submenu.background"},
    {"compare2", "submenu.background"},    {"boat", "boat.sea"},              {"book", "book.case"},
    {"comp5", "comp5.pineneedles"},        {"compare", "compare.sea"},        {"count3", "count3.lake"},
    {"neighbour", "numbers.cloth"},        {"tianshu", "numbers.cloth"},
    {"count2", "numbers.river"},           {"sum", "sum.paper"},
};

// The pictures to paint ahead when `menu` is shown.
QStringList picturesOpenedFrom(const QString& menu) {
    QStringList found;
    for (const MenuLink& link : menuLinks()) {
        if (QLatin1String(link.menu) != menu || link.action != MenuLink::Action::Open)
            continue;
        for (const WindowPicture& w : kLargePictures)
            if (QLatin1String(w.window) == QLatin1String(link.target))
                found << QString::fromUtf8(w.picture);
    }
    found.removeDuplicates();
    return found;
}

}  // namespace

void paintAheadFromMenus(FormManager& forms) {
    forms.screen().shown = [&forms](const QString& window, double scale, qreal devicePixelRatio) {
        const QStringList wanted = picturesOpenedFrom(window);
        if (wanted.isEmpty())
            return;  // an exercise: what its menu painted ahead waits for it
        pictures::dropPaintedAhead();
        // The menu itself is painted first, undisturbed; a child looks at a
        // menu far longer than this before picking a window.
        QTimer::singleShot(kAfterMenuShown, qApp, [&forms, window, wanted, scale, devicePixelRatio] {
            const Form* menu = forms.find(window);
            if (!menu || !menu->isVisible())
                return;
            for (const QString& picture : wanted)
                pictures::paintAhead(picture, scale, devicePixelRatio);
        });
    };
}
