#include <QApplication>
#include <QFontDatabase>
#include <cstdio>

#include "shell/largestwindow.h"
#include "shell/paintahead.h"
#include "shell/program.h"
#include "platform/display.h"
#include "platform/fonts.h"
#include "platform/heap.h"
#include "platform/terminationsignals.h"
#include "platform/commandline.h"
#include "platform/formmanager.h"
#include "platform/services.h"

#if defined(__SANITIZE_ADDRESS__)
// D-Bus, which Qt talks to on a desktop, leaves a buffer of its own unfreed
// when the program ends; the leak checker of sanitized builds is not to count
// it against the program.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

int main(int argc, char* argv[]) {
    setUpHeap();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine command = readCommandLine(arguments);
    if (command.exitCode) {
        std::fprintf(*command.exitCode == 0 ? stdout : stderr, "%s", command.message.toLocal8Bit().constData());
        if (!command.message.endsWith(QLatin1Char('\n')))
            std::fputc('\n', *command.exitCode == 0 ? stdout : stderr);
        return *command.exitCode;
    }
    if (const QString problem = displayProblem(); !problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", problem.toLocal8Bit().constData());
        return 1;
    }
    QApplication app(argc, argv);
    // Every new question and its feedback is read aloud, as the main menu's
    // speaker switches it on.
    services().readAloud = command.readAloud;
    // Ties the windows to the installed desktop entry, so a Wayland desktop
    // shows the program's icon and name in its task bar.
    QGuiApplication::setDesktopFileName(QStringLiteral("suanyuan"));
    setUpProgram();
    fonts::reportMissing(QFontDatabase::families());
    FormManager forms;
    addAllWindows(forms);
    // Every start fits the windows to the screen afresh.
    forms.screen().fitToScreen(kLargestWindow);
    if (command.scale)
        forms.screen().setScale(*command.scale);
    forms.screen().setFullScreen(command.fullScreen);
    // Owned by the screen of `forms`, and ended with it.
    new PaintAhead(forms);
    // Asked to end from outside, the program ends as its own "退出" ends it.
    quitOnTerminationSignals([&forms] { forms.end(); });
    forms.show(QStringLiteral("mathfirst"));
    return app.exec();
}
