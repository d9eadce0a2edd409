// Time from a click on a menu button to the window it opens being shown with
// its question painted, for every window a menu opens, at the window's
// design size and at twice that size, offscreen. Leaving the window again is
// not timed. Windows that unload on leaving are made afresh at every opening.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

#include "shell/windows.h"
#include "platform/form.h"
#include "platform/formmanager.h"
#include "walk.h"

namespace {

void openWindow(benchmark::State& state, const Opening& opening, double scale) {
    FormManager forms;
    addAllWindows(forms);
    Walk walk(forms, scale);
    walk.reach(opening.menu);
    for (auto _ : state) {
        benchmark::DoNotOptimize(walk.open(opening));
        state.PauseTiming();
        walk.leave();
        state.ResumeTiming();
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpProgram();
    FormManager known;
    addAllWindows(known);
    for (double scale : {1.0, 2.0})
        for (const Opening& o : openings(known)) {
            const std::string name = "Open/" + o.target.toStdString() + "/scale:" + std::to_string(int(scale));
            benchmark::RegisterBenchmark(name.c_str(), openWindow, o, scale)
                ->Unit(benchmark::kMillisecond)
                ->MinTime(0.2);
        }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
