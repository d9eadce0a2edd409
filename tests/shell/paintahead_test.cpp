#include <QApplication>
#include <QElapsedTimer>
#include <QThreadPool>

#include "harness.h"
#include "shell/navigation.h"
#include "shell/paintahead.h"
#include "platform/pictures.h"

namespace {

// Opens every window from its menu, after the child has looked at the menu,
// and checks that showing it paints none of its large pictures on the
// program's thread.
void expectEveryWindowPaintedAhead(Harness& h) {
    paintAheadFromMenus(h.forms);
    for (const MenuLink& link : menuLinks()) {
        if (link.action != MenuLink::Action::Open)
            continue;
        SCOPED_TRACE(link.target);
        Form* menu = h.open(link.menu);
        QElapsedTimer looked;
        looked.start();
        while (looked.elapsed() < kAfterMenuShown + 50 || workingAhead())
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThreadPool::globalInstance()->waitForDone();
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
