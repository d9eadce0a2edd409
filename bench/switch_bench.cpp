// Time from a click on a menu button to the window it opens being shown with
// its question painted, for every window a menu opens, offscreen: at the
// windows' design size (scale:1) and at the scales the program fits them to
// on a 1920x1080 and a 3840x2160 screen (fit:1920x1080, fit:3840x2160), and
// full screen on the offscreen screen (full:3840x2160; SUANYUAN_BENCH_SCREEN
// sets another size).
// Leaving the window again is not timed, nor the child's look at the menu before the next click, in which
// the menu paints ahead the large pictures of its windows. Windows that
// unload on leaving are made afresh at every opening. The counter first_ms is
// the window's first opening, the others come from the run's mean.
#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <QStringList>
#include <memory>
#include <string>

#include "platform/heap.h"
#include "shell/program.h"
#include "platform/form.h"
#include "platform/formmanager.h"
#include "walk.h"

namespace {

void openWindow(benchmark::State& state, const Opening& opening, double scale) {
    state.counters["scale"] = scale;
    FormManager forms;
    addAllWindows(forms);
    Walk walk(forms, scale);
    walk.reach(opening.menu);
    walk.look();
    bool first = true;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(walk.open(opening));
        if (first)
            state.counters["first_ms"] = timer.nsecsElapsed() / 1e6;
        first = false;
        state.PauseTiming();
        walk.leave();
        walk.look();
        state.ResumeTiming();
    }
}

}  // namespace

int main(int argc, char** argv) {
    setUpHeap();
    // The screen is 3840x2160 unless SUANYUAN_BENCH_SCREEN gives another
    // (WxH); full screen takes its size.
    const QStringList asked = qEnvironmentVariable("SUANYUAN_BENCH_SCREEN").split(QLatin1Char('x'));
    const QSize screen = asked.size() == 2 ? QSize(asked[0].toInt(), asked[1].toInt()) : QSize(3840, 2160);
    useOffscreenScreen(screen);
    const std::string fullScreen = "full:" + std::to_string(screen.width()) + "x" + std::to_string(screen.height());
    QApplication app(argc, argv);
    setUpProgram();
    FormManager known;
    addAllWindows(known);
    for (const char* scale : {"1", "fit:1920x1080", "fit:3840x2160", "full"})
        for (const Opening& o : openings(known)) {
            const std::string name = "Open/" + o.target.toStdString() + (scale[0] == 'f' ? "/" : "/scale:") +
                                     (scale == std::string("full") ? fullScreen : std::string(scale));
            benchmark::RegisterBenchmark(name.c_str(), openWindow, o, namedScale(QString::fromLatin1(scale)))
                ->Unit(benchmark::kMillisecond)
                ->Iterations(8);
        }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
