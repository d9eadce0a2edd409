#pragma once
// An X server of a test's own, started by the test and ended with its
// QProcess.

#include <QFile>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QTest>

// A display number from `from` on that no X server of this machine uses.
inline int unusedDisplay(int from) {
    int n = from;
    while (QFile::exists(QString("/tmp/.X11-unix/X%1").arg(n)) || QFile::exists(QString("/tmp/.X%1-lock").arg(n)))
        ++n;
    return n;
}

// Starts Xvfb in `server` with a screen of `screen` on an unused display
// from `from` on, and waits until it takes connections. Returns the display
// (":N"), or nothing when Xvfb did not start.
inline QString startXvfb(QProcess& server, QSize screen, int from) {
    const QString display = ":" + QString::number(unusedDisplay(from));
    server.start("Xvfb", {display, "-screen", "0", QString("%1x%2x24").arg(screen.width()).arg(screen.height()),
                          "-nolisten", "tcp"});
    if (!server.waitForStarted())
        return {};
    const QString socket = "/tmp/.X11-unix/X" + display.mid(1);
    for (int i = 0; i < 200 && !QFile::exists(socket); ++i)
        QTest::qWait(50);
    return display;
}
