#include <QApplication>
#include <cstdio>

#include "shell/windows.h"
#include "platform/application.h"
#include "platform/formmanager.h"

int main(int argc, char* argv[]) {
    if (!displayAvailable()) {
        std::fprintf(stderr,
                     "suanyuan: no display found; start it on a desktop, or set QT_QPA_PLATFORM=offscreen\n");
        return 1;
    }
    QApplication app(argc, argv);
    // Ties the windows to the installed desktop entry, so a Wayland desktop
    // shows the program's icon and name in its task bar.
    QGuiApplication::setDesktopFileName(QStringLiteral("suanyuan"));
    setUpProgram();
    FormManager forms;
    addAllWindows(forms);
    forms.show(QStringLiteral("mathfirst"));
    return app.exec();
}
