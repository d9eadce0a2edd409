// A finger on a touch screen does what the mouse does: a tap is a click, and
// a finger drawn across the window drags apples, radishes and numbers as the
// mouse does with its button held.
#include <QPointingDevice>
#include <QTest>

#include "../comparing/questionfolder.h"
#include "drills/sharing.h"
#include "harness.h"
#include "questions/random.h"

namespace {

QPointingDevice* touchScreen() {
    static QPointingDevice* device = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    return device;
}

// The centre of `control`, in the coordinates of the form's window.
QPoint centreOf(Form* form, const QString& control) {
    QWidget* w = form->control(control);
    return w->mapTo(form, w->rect().center());
}

// Puts a finger on `from`, draws it through the centres of `path` and lifts
// it over the last of them.
void fingerDrag(Form* form, const QString& from, const QStringList& path) {
    QWindow* window = form->windowHandle();
    QPoint at = centreOf(form, from);
    QTest::touchEvent(window, touchScreen()).press(0, at, window);
    for (const QString& over : path) {
        const QPoint to = centreOf(form, over);
        // In several steps, as a finger moves.
        for (int step = 1; step <= 4; ++step)
            QTest::touchEvent(window, touchScreen()).move(0, at + (to - at) * step / 4, window);
        at = to;
    }
    QTest::touchEvent(window, touchScreen()).release(0, at, window);
    QCoreApplication::processEvents();
}

void tap(Form* form, const QString& control) {
    QWindow* window = form->windowHandle();
    const QPoint at = centreOf(form, control);
    QTest::touchEvent(window, touchScreen()).press(0, at, window);
    QTest::touchEvent(window, touchScreen()).release(0, at, window);
    QCoreApplication::processEvents();
}

}  // namespace

TEST(Touch, AFingerMovesApplesAndRadishesIntoTheirBaskets) {
    struct Case {
        const char* window;
        int share, of;
        const char* source;
        const char* target;
    };
    for (const Case& c : {Case{"divide1", 3, 5, "Pic1", "Image20"}, Case{"divide3", 10, 10, "Pic0", "Pic2"}}) {
        SCOPED_TRACE(c.window);
        Harness h;
        h.forms.screen().setScale(1.5);
        h.random.script({rndFor(c.share, c.of, 1)});
        Form* win = h.open(c.window);
        auto* drill = dynamic_cast<SharingDrill*>(win);
        ASSERT_NE(drill, nullptr);
        const int before = drill->thingsLeft();
        fingerDrag(win, c.source, {c.target});
        EXPECT_EQ(drill->thingsLeft(), before - 1);
        EXPECT_EQ(drill->shareCount(1), 1);
        // Lifted anywhere but over a basket, nothing moves.
        fingerDrag(win, c.source, {"Label1"});
        EXPECT_EQ(drill->thingsLeft(), before - 1);
    }
}

TEST(Touch, AFingerSortsPaixusNumbersAndATapIsAClick) {
    Harness h;
    QuestionFolder folder;
    folder.write("paixu.txt", "23,5,17,9,30,41325\n31,8,12,4,20,42315\n");
    h.random.script({rndFor(1, 2, 1)});
    Form* win = h.open("paixu");
    fingerDrag(win, "Label02", {"Label13", "Label11"});
    EXPECT_EQ(h.text(win, "Label02"), QString());
    EXPECT_EQ(h.text(win, "Label11"), QString("5"));
    // A tap on "下一题" poses the next question.
    h.random.script({rndFor(2, 2, 1)});
    tap(win, "Command1");
    EXPECT_EQ(h.text(win, "Label01"), QString("31"));
    EXPECT_EQ(h.text(win, "Label11"), QString());
}
