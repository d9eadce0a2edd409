// Starts like the program and prints the wall-clock time (nanoseconds since
// the epoch) at which the start screen has finished its first paint, then
// ends. bench/startup.py subtracts the moment it launched the process. The
// offscreen screen is 1920x1080, to which the program fits its windows.
#include <QApplication>
#include <QEvent>
#include <chrono>
#include <cstdio>

#include "platform/heap.h"
#include "shell/largestwindow.h"
#include "shell/program.h"
#include "platform/form.h"
#include "platform/formmanager.h"
#include "walk.h"

namespace {

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            // Let the paint itself finish before the clock is read.
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    const auto now = std::chrono::system_clock::now().time_since_epoch();
                    std::printf("%lld\n", static_cast<long long>(
                                              std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_done = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    setUpHeap();
    useOffscreenScreen(QSize(1920, 1080));
    QApplication app(argc, argv);
    setUpProgram();
    FormManager forms;
    addAllWindows(forms);
    forms.screen().fitToScreen(kLargestWindow);
    FirstPaint probe;
    Form* first = forms.show(QStringLiteral("mathfirst"));
    first->installEventFilter(&probe);
    return app.exec();
}
