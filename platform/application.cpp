#include "platform/application.h"

#include <QApplication>
#include <QIcon>

#include "platform/fonts.h"
#include "platform/pictures.h"
#include "platform/programstyle.h"

void setUpApplication() {
    fonts::install();
    // One look on every desktop, so the stored button colours always show.
    QApplication::setStyle(makeProgramStyle());
    QApplication::setQuitOnLastWindowClosed(false);
    QIcon icon;
    for (double scale : {0.5, 1.0, 2.0})
        icon.addPixmap(pictures::pixmap(QStringLiteral("icon"), scale));
    QApplication::setWindowIcon(icon);
}
