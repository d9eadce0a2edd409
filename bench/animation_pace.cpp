// Keeps the boats and the ducks to their pace: shows `boat` and `count3`
// with their real timers, five boats sailing and five ducks swimming, and
// measures when each step of the animation happens and when it is painted,
// against the moment it is due: the k-th step k timer intervals after the
// window first appeared with its boats or ducks standing at their start.
// Prints how long the window took to appear and the frame times of a sail
// and a swim, on the first and on a second showing; run it by hand,
// offscreen or on a desktop.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <ctime>
#include <cstdio>
#include <vector>

#include "platform/form.h"
#include "platform/formmanager.h"
#include "questions/random.h"
#include "platform/services.h"
#include "shell/program.h"

namespace {

// Notes the time of every paint of one control.
class PaintClock : public QObject {
public:
    PaintClock(const QElapsedTimer& clock, std::vector<qint64>& paints) : m_clock(clock), m_paints(paints) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            m_paints.push_back(m_clock.nsecsElapsed());
        return QObject::eventFilter(watched, event);
    }

private:
    const QElapsedTimer& m_clock;
    std::vector<qint64>& m_paints;
};

struct Pace {
    double shown = 0;           // ms from showing the window to its first paint
    double worstStepLate = -1e9;   // ms past its due time, the latest step
    double worstFrameLate = -1e9;  // ms past its due time, the latest painted frame
    double medianFrameLate = 0;
    double longestGap = 0;      // ms between two painted frames
    double cpuPerStep = 0;      // ms of processor time the program used, per step
    int steps = 0;
    int frames = 0;
};

// Shows `window` and lets its animation of `steps` steps run, watching the
// control `mover` that every step moves.
Pace measure(FormManager& forms, const char* window, const char* mover, int steps) {
    QElapsedTimer clock;
    std::vector<qint64> stepTimes;
    std::vector<qint64> paints;
    PaintClock painted(clock, paints);
    clock.start();
    const std::clock_t cpuStart = std::clock();
    Form* form = forms.show(QString::fromUtf8(window));
    Timer* timer = form->timer(QStringLiteral("Timer1"));
    const qint64 interval = qint64(timer->interval()) * 1000000;
    // The animation started with the showing; the event loop runs it to its
    // end and a few frames beyond, so the last step is painted too.
    QEventLoop loop;
    auto step = timer->onTick;
    timer->onTick = [&] {
        const QRect before = form->designRect(QString::fromUtf8(mover));
        step();
        if (form->designRect(QString::fromUtf8(mover)) != before) {
            stepTimes.push_back(clock.nsecsElapsed());
            if (static_cast<int>(stepTimes.size()) == steps)
                QTimer::singleShot(3 * timer->interval(), &loop, &QEventLoop::quit);
        }
    };
    form->control(QString::fromUtf8(mover))->installEventFilter(&painted);
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    const std::clock_t cpuEnd = std::clock();
    timer->onTick = step;
    form->control(QString::fromUtf8(mover))->removeEventFilter(&painted);

    Pace pace;
    pace.steps = static_cast<int>(stepTimes.size());
    pace.cpuPerStep = pace.steps ? (cpuEnd - cpuStart) * 1000.0 / CLOCKS_PER_SEC / pace.steps : 0.0;
    if (paints.empty())
        return pace;
    const qint64 appeared = paints.front();
    pace.shown = appeared / 1e6;
    std::vector<double> frameLate;
    std::size_t nextPaint = 0;
    for (std::size_t k = 0; k < stepTimes.size(); ++k) {
        const qint64 due = appeared + qint64(k + 1) * interval;
        pace.worstStepLate = std::max(pace.worstStepLate, (stepTimes[k] - due) / 1e6);
        // The frame of step k is the first paint after it.
        while (nextPaint < paints.size() && paints[nextPaint] < stepTimes[k])
            ++nextPaint;
        if (nextPaint < paints.size() && (k + 1 == stepTimes.size() || paints[nextPaint] < stepTimes[k + 1]))
            frameLate.push_back((paints[nextPaint] - due) / 1e6);
    }
    for (std::size_t i = 1; i < paints.size(); ++i)
        pace.longestGap = std::max(pace.longestGap, (paints[i] - paints[i - 1]) / 1e6);
    pace.frames = static_cast<int>(frameLate.size());
    if (!frameLate.empty()) {
        pace.worstFrameLate = *std::max_element(frameLate.begin(), frameLate.end());
        std::nth_element(frameLate.begin(), frameLate.begin() + frameLate.size() / 2, frameLate.end());
        pace.medianFrameLate = frameLate[frameLate.size() / 2];
    }
    forms.hide(QString::fromUtf8(window));
    return pace;
}

void report(const char* what, int interval, const Pace& pace) {
    std::printf("%s: shown after %.1f ms; %d steps every %d ms; latest step %.1f ms past due; %d frames painted, "
                "median %.1f ms and latest %.1f ms past due; longest gap between frames %.1f ms; "
                "%.2f ms of processor time a step\n",
                what, pace.shown, pace.steps, interval, pace.worstStepLate, pace.frames, pace.medianFrameLate,
                pace.worstFrameLate, pace.longestGap, pace.cpuPerStep);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    setUpProgram();
    // Five boats sail and five ducks swim, so every movable one is watched.
    ScriptedRandom fives({0.9});
    services().random = &fives;
    FormManager forms;
    addAllWindows(forms);
    // A child comes to these windows through the menus, which have already
    // set the program going (fonts, styles); so does this measurement.
    for (const char* menu : {"mathmain", "surplus", "sum1"}) {
        forms.show(QString::fromUtf8(menu))->repaint();
        forms.hide(QString::fromUtf8(menu));
    }
    // boat5 stays in sight to the end of the sail; duck1 swims in every swim.
    // The first showing also paints the window's pictures for the first time;
    // the second finds them made.
    report("boat, first sail", 20, measure(forms, "boat", "boat5", 180));
    report("boat, second sail", 20, measure(forms, "boat", "boat5", 180));
    report("count3, first swim", 16, measure(forms, "count3", "duck1", 100));
    report("count3, second swim", 16, measure(forms, "count3", "duck1", 100));
    return 0;
}
