#include <QApplication>
#include <QElapsedTimer>

#include "harness.h"
#include "shell/navigation.h"
#include "shell/paintahead.h"
#include "shell/program.h"
#include "platform/pictures.h"

namespace {

// Opens every window from its menu, after the child has looked at the menu,
// and checks that showing it paints none of its large pictures on the
// program's thread.
void expectEveryWindowPaintedAhead(Harness& h) {
    const PaintAhead* ahead = new PaintAhead(h.forms);
    for (const MenuLink& link : menuLinks()) {
        if (link.action != MenuLink::Action::Open)
            continue;
        SCOPED_TRACE(link.target);
        Form* menu = h.open(link.menu);
        QElapsedTimer looked;
        looked.start();
        while (looked.elapsed() < PaintAhead::kAfterShown + 50 || ahead->working())
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        pictures::waitForPainters();
        const int before = pictures::largePaintedHere();
        h.click(menu, link.button);
        Form* shown = h.forms.find(link.target);
        ASSERT_NE(shown, nullptr);
        shown->grab();
        EXPECT_EQ(pictures::largePaintedHere(), before);
        h.forms.hide(link.target);
        h.settle();
    }
}

}  // namespace

// Every window a menu opens finds its large pictures painted ahead by the
// menu. The scale is one no other test uses, so no picture is left over in
// the cache, and at which the largest window fits the offscreen screen
// unshrunk.
TEST(PaintAhead, EveryWindowFindsItsLargePicturesPaintedByItsMenu) {
    Harness h;
    h.forms.screen().setScale(1.13);
    expectEveryWindowPaintedAhead(h);
}

// Full screen too: a window made ahead is laid out at the screen's size.
TEST(PaintAhead, InFullScreenToo) {
    Harness h;
    h.forms.screen().setFullScreen(true);
    expectEveryWindowPaintedAhead(h);
}

// The steps of painting ahead wait on timers of their own; a FormManager
// ended while one waits takes them with it, whether the step is the one after
// a window is shown or the next window a menu makes.
TEST(PaintAhead, EndsWithItsFormsWhileAStepWaits) {
    Harness h;  // the scripted services
    for (const bool whileMaking : {false, true}) {
        SCOPED_TRACE(whileMaking ? "while the menu makes its windows" : "right after the menu is shown");
        auto forms = std::make_unique<FormManager>();
        addAllWindows(*forms);
        const PaintAhead* ahead = new PaintAhead(*forms);
        forms->show(QStringLiteral("formula"));
        if (whileMaking) {
            QElapsedTimer waited;
            waited.start();
            // One turn of the event loop at a time: each makes one window.
            while (!ahead->working() && waited.elapsed() < 5000)
                QApplication::processEvents();
            ASSERT_TRUE(ahead->working());
        }
        forms.reset();
        QElapsedTimer after;
        after.start();
        while (after.elapsed() < PaintAhead::kAfterShown + 100)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        h.settle();
    }
    pictures::waitForPainters();
}
