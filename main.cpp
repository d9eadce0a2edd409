#include <QApplication>
#include <QCommandLineParser>
#include <QFontDatabase>
#include <cstdio>

#include "shell/windows.h"
#include "platform/application.h"
#include "platform/formmanager.h"
#include "platform/services.h"

#if defined(__SANITIZE_ADDRESS__)
// D-Bus, which Qt talks to on a desktop, leaves a buffer of its own unfreed
// when the program ends; the leak checker of sanitized builds is not to count
// it against the program.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

int main(int argc, char* argv[]) {
    if (const QString problem = displayProblem(); !problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", problem.toLocal8Bit().constData());
        return 1;
    }
    QApplication app(argc, argv);
    {
        // --read-aloud: every new question and its feedback is read aloud,
        // as the main menu's speaker switches it on. Other options are not
        // this parser's to judge.
        QCommandLineParser parser;
        const QCommandLineOption readAloud(QStringLiteral("read-aloud"),
                                           QStringLiteral("Read every new question and its feedback aloud."));
        parser.addOption(readAloud);
        parser.parse(QCoreApplication::arguments());
        services().readAloud = parser.isSet(readAloud);
    }
    // Ties the windows to the installed desktop entry, so a Wayland desktop
    // shows the program's icon and name in its task bar.
    QGuiApplication::setDesktopFileName(QStringLiteral("suanyuan"));
    setUpProgram();
    reportMissingFonts(QFontDatabase::families());
    FormManager forms;
    addAllWindows(forms);
    // Asked to end from outside, the program ends as its own "退出" ends it.
    quitOnTerminationSignals([&forms] { forms.end(); });
    forms.show(QStringLiteral("mathfirst"));
    return app.exec();
}
