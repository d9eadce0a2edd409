// Peak memory of the program (VmHWM, in kB), printed on the last line:
//
//   bench_memory start               the program at its start screen
//   bench_memory once [SCALE]        every window a menu opens, opened once
//   bench_memory switches N [SCALE]  N switches between menus and windows
//
// The walk starts as the program does, at the start screen, and goes on to
// the main menu; before each window is opened its menu is looked at, as a
// child does, while the menu makes its windows ahead. Windows are shown at SCALE times their size (default 1), or
// at the scale the program fits them to on a W by H screen for "fit:WxH", or
// full screen on a 3840x2160 screen for "full".
// bench/memory.py runs it beside bench_qt_minimal and gives the ratios.
#include <QApplication>
#include <QFile>
#include <cstdio>
#include <cstdlib>

#include "platform/heap.h"
#include "shell/program.h"
#include "platform/form.h"
#include "platform/formmanager.h"
#include "walk.h"

namespace {

long peakKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
    setUpHeap();
    useOffscreenScreen();
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray("once");
    const long wanted = mode == "switches" && argc > 2 ? std::atol(argv[2]) : 0;
    const int scaleAt = mode == "switches" ? 3 : 2;
    const double scale = argc > scaleAt ? namedScale(QString::fromLocal8Bit(argv[scaleAt])) : 1.0;
    QApplication app(argc, argv);
    setUpProgram();
    FormManager forms;
    addAllWindows(forms);
    Walk walk(forms, scale);
    if (mode != "start") {
        const std::vector<Opening> all = openings(forms);
        do {
            for (const Opening& o : all) {
                walk.reach(o.menu);
                // The child looks at the menu before picking, and the menu
                // makes its windows ahead meanwhile.
                walk.look();
                walk.open(o);
                walk.leave();
                if (wanted && walk.switches() >= wanted)
                    break;
            }
        } while (walk.switches() < wanted);
    }
    std::printf("%ld switches\n%ld\n", walk.switches(), peakKb());
    return 0;
}
