#include <QApplication>
#include <QTimer>

#include "harness.h"

namespace {

// The windows a quit request may find shown: the start screen, the main
// menu, a sub-menu, an exercise that hides on leaving and one that unloads.
const char* const kShown[] = {"mathfirst", "mathmain", "formula", "math", "divide3"};

// Runs the event loop with `request` as its first event. Gives what exec()
// returned, or -1 when the program was still running two seconds later.
int runUntilEnded(const std::function<void()>& request) {
    QTimer::singleShot(0, qApp, request);
    QTimer refused;
    refused.setSingleShot(true);
    QObject::connect(&refused, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    refused.start(2000);
    return QApplication::exec();
}

}  // namespace

TEST(Quitting, AQuitEndsTheProgramFromWhicheverWindowIsShown) {
    for (const char* name : kShown) {
        SCOPED_TRACE(name);
        Harness h;
        h.open(name);
        EXPECT_EQ(runUntilEnded([] { QCoreApplication::quit(); }), 0);
        EXPECT_EQ(h.forms.visible(), QStringList{});
    }
}

// What the desktop does at log-out, and a close of every window.
TEST(Quitting, ClosingEveryWindowEndsTheProgram) {
    for (const char* name : kShown) {
        SCOPED_TRACE(name);
        Harness h;
        h.open(name);
        QApplication::closeAllWindows();
        EXPECT_EQ(h.quitCount, 1);
        EXPECT_EQ(h.forms.visible(), QStringList{});
    }
}
