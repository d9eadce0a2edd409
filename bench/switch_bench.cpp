// Time from a menu click to the opened window being shown with its question,
// and back again, measured on the real windows, offscreen.
#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>

#include "shell/windows.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/formmanager.h"

namespace {

// Clicks `button` of `menu` and waits until `target` has painted.
void switchTo(FormManager& forms, const char* menu, const char* button, const char* target) {
    forms.find(menu)->button(button)->click();
    Form* shown = forms.find(target);
    shown->repaint();
}

void BM_MenuToExercise(benchmark::State& state) {
    FormManager forms;
    addAllWindows(forms);
    forms.show("formula");
    // The first visit loads the window; the benchmark also reports it apart.
    switchTo(forms, "formula", "Command1", "math");
    switchTo(forms, "math", "exit", "formula");
    for (auto _ : state) {
        switchTo(forms, "formula", "Command1", "math");
        state.PauseTiming();
        switchTo(forms, "math", "exit", "formula");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MenuToExercise)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_MainToSubMenu(benchmark::State& state) {
    FormManager forms;
    addAllWindows(forms);
    forms.show("mathmain");
    switchTo(forms, "mathmain", "Command1", "formula");
    switchTo(forms, "formula", "Command6", "mathmain");
    for (auto _ : state) {
        switchTo(forms, "mathmain", "Command1", "formula");
        state.PauseTiming();
        switchTo(forms, "formula", "Command6", "mathmain");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MainToSubMenu)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_FirstOpenOfExercise(benchmark::State& state) {
    for (auto _ : state) {
        FormManager forms;
        addAllWindows(forms);
        forms.show("formula");
        switchTo(forms, "formula", "Command1", "math");
    }
}
BENCHMARK(BM_FirstOpenOfExercise)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpProgram();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
