// Renders every window of the program to a PNG, headless, so its look can be
// checked without a desktop: render_windows [FOLDER [SCALE]]; the default
// folder is "screenshots" beside the executable. With "full" for SCALE, on
// an X server with a window manager (QT_QPA_PLATFORM=xcb), every window is
// shown full screen as the program shows it and the whole screen is taken. The questions come from a
// fixed run of random values, so that two renders of the same program are
// the same pictures and a change shows as a difference.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScreen>
#include <QPixmap>
#include <cstdio>

#include "shell/program.h"
#include "platform/form.h"
#include "platform/formmanager.h"
#include "questions/random.h"
#include "platform/services.h"
#include "shell/navigation.h"

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpProgram();
    const std::vector<double> values{0.13, 0.71, 0.42, 0.9, 0.27, 0.55, 0.05, 0.83, 0.36, 0.64, 0.18, 0.97};
    ScriptedRandom fixed;
    services().random = &fixed;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                   : QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    QDir().mkpath(folder);
    const bool fullScreen = argc > 2 && QString::fromLocal8Bit(argv[2]) == QLatin1String("full");
    const double scale = argc > 2 && !fullScreen ? QString::fromLocal8Bit(argv[2]).toDouble() : 1.0;

    FormManager forms;
    addAllWindows(forms);
    if (fullScreen)
        forms.screen().setFullScreen(true);
    QStringList names{QStringLiteral("mathfirst")};
    for (const MenuLink& link : menuLinks())
        if (!names.contains(QLatin1String(link.menu)))
            names << QString::fromUtf8(link.menu);
    for (const WindowRow& e : exercises())
        names << QString::fromUtf8(e.name);

    int written = 0;
    for (const QString& name : names) {
        // Every window starts the run afresh, whatever the order of windows.
        fixed.script(values);
        Form* form = forms.show(name);
        if (!form)
            continue;
        if (scale != 1.0)
            form->resize(form->designSize() * scale);
        // Let animations show their first frame before the picture is taken;
        // a window shown full screen waits for the window manager too.
        QApplication::processEvents();
        QPixmap shot;
        if (fullScreen) {
            QElapsedTimer waited;
            waited.start();
            while (waited.elapsed() < 3000 && form->geometry() != form->screen()->geometry())
                QApplication::processEvents(QEventLoop::AllEvents, 50);
            waited.restart();
            while (waited.elapsed() < 400)
                QApplication::processEvents(QEventLoop::AllEvents, 50);
            shot = form->screen()->grabWindow(0);
        } else {
            shot = form->grab();
        }
        const QString file = folder + '/' + name + ".png";
        if (shot.save(file))
            ++written;
        else
            std::fprintf(stderr, "could not write %s\n", qPrintable(file));
        forms.hide(name);
    }
    std::printf("%d windows written to %s\n", written, qPrintable(folder));
    return written == names.size() ? 0 : 1;
}
