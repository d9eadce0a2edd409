// The yardstick of bench/memory.py: a minimal Qt Widgets program, started
// like the program (same platform), showing one window with a label and a
// button, that prints its peak memory (VmHWM, in kB) once it has painted.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Qt")));
    layout->addWidget(new QPushButton(QStringLiteral("OK")));
    window.show();
    // Painted on the first turns of the event loop, as any program is.
    QTimer::singleShot(200, &app, [] {
        QFile status(QStringLiteral("/proc/self/status"));
        status.open(QIODevice::ReadOnly);
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                std::printf("%ld\n", line.mid(6).trimmed().split(' ').value(0).toLong());
        QCoreApplication::quit();
    });
    return app.exec();
}
