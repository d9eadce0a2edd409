#include "shell/paintahead.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>

#include "shell/navigation.h"
#include "platform/form.h"
#include "platform/formmanager.h"
#include "platform/pictures.h"
#include "platform/twips.h"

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

struct Ahead {
    QString picture;
    QSize size;  // in design pixels; a background is painted out to a window larger than it
    bool operator==(const Ahead&) const = default;
};

// The design size of `window` when it is a menu (a menu grows with the
// buttons that windows' rows add to it); an empty size for the others.
QSize menuSize(const char* window) {
    for (const MenuWindow& menu : navigationMap().menus)
        if (QLatin1String(menu.form.name) == QLatin1String(window))
            return QSize(static_cast<int>(std::lround(menu.form.width / twips::kPerPixel)),
                         static_cast<int>(std::lround(menu.form.height / twips::kPerPixel)));
    return {};
}

// The pictures to paint ahead when `menu` is shown, at the sizes the windows
// it opens will ask for.
QList<Ahead> picturesOpenedFrom(const QString& menu) {
    QList<Ahead> found;
    for (const MenuLink& link : menuLinks()) {
        if (QLatin1String(link.menu) != menu || link.action != MenuLink::Action::Open)
            continue;
        for (const WindowPicture& w : kLargePictures)
            if (QLatin1String(w.window) == QLatin1String(link.target)) {
                const QString picture = QString::fromUtf8(w.picture);
                const Ahead ahead{picture, pictures::designSize(picture).expandedTo(menuSize(w.window))};
                if (!found.contains(ahead))
                    found << ahead;
            }
    }
    return found;
}

}  // namespace

void paintAheadFromMenus(FormManager& forms) {
    forms.screen().shown = [&forms](const QString& window, double scale, qreal devicePixelRatio) {
        const QList<Ahead> wanted = picturesOpenedFrom(window);
        if (wanted.isEmpty())
            return;  // an exercise: what its menu painted ahead waits for it
        // The menu itself is painted first, undisturbed, from what its own
        // menu painted ahead for it; only then is the rest dropped and the
        // menu's windows painted ahead. A child looks at a menu far longer
        // than this before picking a window.
        QTimer::singleShot(kAfterMenuShown, qApp, [&forms, window, wanted, scale, devicePixelRatio] {
            const Form* menu = forms.find(window);
            if (!menu || !menu->isVisible())
                return;
            pictures::dropPaintedAhead();
            for (const Ahead& ahead : wanted)
                pictures::paintAhead(ahead.picture, scale, devicePixelRatio, ahead.size);
        });
    };
}
