// Keeps the boats and the ducks to their pace: shows `boat` and `count3`
// with their real timers, five boats sailing and five ducks swimming, and
// measures when each step of the animation happens and when it is painted,
// against the moment it is due (one timer interval after the one before,
// counted from the window's showing). Prints the frame times of one sail and
// one swim; run it by hand, offscreen or on a desktop.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/form.h"
#include "platform/formmanager.h"
#include "platform/random.h"
#include "platform/services.h"
#include "shell/windows.h"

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
    double worstStepLate = 0;   // ms past its due time, the latest step
    double worstFrameLate = 0;  // ms past its due time, the latest painted frame
    double medianFrameLate = 0;
    double longestGap = 0;      // ms between two painted frames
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
    Form* form = forms.show(QString::fromUtf8(window));
    Timer* timer = form->timer(QStringLiteral("Timer1"));
    const qint64 interval = qint64(timer->interval()) * 1000000;
    auto step = timer->onTick;
    timer->onTick = [&] {
        const QRect before = form->designRect(QString::fromUtf8(mover));
        step();
        if (form->designRect(QString::fromUtf8(mover)) != before)
            stepTimes.push_back(clock.nsecsElapsed());
    };
    form->control(QString::fromUtf8(mover))->installEventFilter(&painted);
    // The animation started with the showing; let it run to its end.
    while (static_cast<int>(stepTimes.size()) < steps && clock.elapsed() < 20000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const qint64 end = clock.nsecsElapsed() + 3 * interval;
    while (clock.nsecsElapsed() < end)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    timer->onTick = step;
    form->control(QString::fromUtf8(mover))->removeEventFilter(&painted);

    Pace pace;
    pace.steps = static_cast<int>(stepTimes.size());
    std::vector<double> frameLate;
    std::size_t nextPaint = 0;
    for (std::size_t k = 0; k < stepTimes.size(); ++k) {
        const qint64 due = qint64(k + 1) * interval;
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
    std::printf("%s: %d steps every %d ms; latest step %.1f ms past due; %d frames painted, "
                "median %.1f ms and latest %.1f ms past due; longest gap between frames %.1f ms\n",
                what, pace.steps, interval, pace.worstStepLate, pace.frames, pace.medianFrameLate,
                pace.worstFrameLate, pace.longestGap);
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
    // boat5 stays in sight to the end of the sail; duck1 swims in every swim.
    report("boat (one sail)", 20, measure(forms, "boat", "boat5", 180));
    report("count3 (one swim)", 16, measure(forms, "count3", "duck1", 100));
    return 0;
}
