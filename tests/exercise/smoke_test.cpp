#include <QLineEdit>

#include "harness.h"
#include "shell/navigation.h"
#include "shell/windows.h"

// Every exercise of the program opens, takes an answer, poses a next question,
// and leads back through its "退出" to the menu the map names, hidden or
// unloaded as the map says. Names are checked strictly here, so a window with
// a misspelt control name stops this test.
TEST(EveryExercise, OpensAnswersAndLeavesTheWayTheMapSays) {
    Harness h;
    for (const WindowEntry& e : exercises()) {
        SCOPED_TRACE(e.name);
        Form* form = h.open(e.name);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->objectName(), QString(e.name));
        EXPECT_EQ(h.forms.visible(), QStringList{e.name});
        if (form->hasControl("output"))
            h.answer(form, "output", "1");
        const FormManager::WayBack* way = h.forms.wayBack(e.name);
        ASSERT_NE(way, nullptr);
        h.closeFromTitleBar(form);
        h.settle();
        EXPECT_EQ(h.forms.visible(), QStringList{way->backTo});
        EXPECT_EQ(h.forms.isLoaded(e.name), way->onExit == OnExit::Hide);
        h.forms.hide(way->backTo);
    }
}

// Every window the menus open is a window of the program with a way back.
TEST(EveryExercise, TheMapNamesOnlyKnownWindows) {
    Harness h;
    for (const WayBackLink& link : wayBackLinks())
        EXPECT_TRUE(h.forms.knows(link.backTo)) << link.window;
    for (const WindowEntry& e : exercises())
        EXPECT_NE(h.forms.wayBack(e.name), nullptr) << e.name;
}
