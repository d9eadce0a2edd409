#include <QCloseEvent>
#include <QCoreApplication>

#include "shell/windows.h"
#include "platform/services.h"
#include "harness.h"
#include "platform/controls.h"
#include "shell/navigation.h"

TEST(StartScreen, WelcomeTextLeadsToTheMainMenuForGood) {
    Harness h;
    Form* first = h.open("mathfirst");
    EXPECT_EQ(first->windowTitle(), QString("小学生学习辅导软件"));
    EXPECT_EQ(h.text(first, "Label2"), QString("欢迎使用"));
    EXPECT_TRUE(first->animation("Gif1")->file().endsWith("/hulu.gif"));
    EXPECT_TRUE(first->animation("Flash1")->file().endsWith("/leaf1.gif"));
    h.click(first, "Label2");
    EXPECT_FALSE(h.forms.isLoaded("mathfirst"));
    EXPECT_EQ(h.forms.visible(), QStringList{"mathmain"});
    EXPECT_EQ(h.form("mathmain")->windowTitle(), QString("童趣算苑"));
}

TEST(StartScreen, MissingAnimationLeavesItsRectangleEmpty) {
    Harness h;
    services().programFolder = "/nonexistent";
    Form* first = h.open("mathfirst");
    EXPECT_FALSE(first->animation("Gif1")->isPlaying());
    EXPECT_EQ(h.text(first, "Label2"), QString("欢迎使用"));
}

TEST(StartScreen, AnimationsPlayFromTheProgramFolder) {
    Harness h;
    Form* first = h.open("mathfirst");
    EXPECT_TRUE(first->animation("Gif1")->isPlaying());
    EXPECT_TRUE(first->animation("Flash1")->isPlaying());
}

TEST(Navigation, EndsFromStartScreenAndMainMenu) {
    {
        Harness h;
        h.click(h.open("mathfirst"), "Label3");
        EXPECT_EQ(h.quitCount, 1);
        EXPECT_TRUE(h.forms.visible().isEmpty());
    }
    {
        Harness h;
        h.open("formula");
        h.forms.hide("formula");
        h.click(h.open("mathmain"), "Command7");
        EXPECT_EQ(h.quitCount, 1);
        EXPECT_TRUE(h.forms.visible().isEmpty());
    }
}

TEST(Navigation, EveryMenuButtonLeadsWhereItShould) {
    Harness h;
    for (const MenuLink& link : menuLinks()) {
        if (link.action == MenuLink::Action::End)
            continue;
        SCOPED_TRACE(std::string(link.menu) + " " + link.button);
        Form* menu = h.open(link.menu);
        EXPECT_EQ(h.text(menu, link.button), QString::fromUtf8(link.caption));
        h.click(menu, link.button);
        ASSERT_TRUE(h.forms.knows(link.target)) << link.target;
        EXPECT_EQ(h.forms.visible(), QStringList{link.target});
        h.forms.hide(link.target);
        h.settle();
    }
    EXPECT_EQ(h.quitCount, 0);
}

// The main menu's buttons are painted flat in their own colours, each its own,
// with no gradient or style colour over them.
TEST(MainMenu, ButtonsShowTheirOwnColours) {
    Harness h;
    Form* menu = h.open("mathmain");
    struct Case { const char* button; QColor colour; };
    const Case cases[] = {
        {"Command1", QColor(0xC0, 0xC0, 0xFF)},  // stored as blue, green, red: 0xFFC0C0
        {"Command2", QColor(0xFF, 0xC0, 0xFF)},
        {"Command14", QColor(0xC0, 0xFF, 0xFF)},
        {"Command4", QColor(0xFF, 0xE0, 0xC0)},
    };
    for (const Case& c : cases) {
        const QImage shot = menu->control(c.button)->grab().toImage();
        // Inside the frame, above the caption, at the top and near the foot.
        for (QPoint p : {QPoint(shot.width() / 2, 4), QPoint(6, shot.height() - 6)})
            EXPECT_EQ(shot.pixelColor(p).name(), c.colour.name()) << c.button << " at " << p.x() << "," << p.y();
    }
}

TEST(Navigation, IntoTheDrillAndAllTheWayOut) {
    Harness h;
    h.click(h.open("mathmain"), "Command1");
    EXPECT_EQ(h.forms.visible(), QStringList{"formula"});
    h.click(h.form("formula"), "Command1");
    EXPECT_EQ(h.forms.visible(), QStringList{"math"});
    h.click(h.form("math"), "exit");
    EXPECT_EQ(h.forms.visible(), QStringList{"formula"});
    EXPECT_TRUE(h.forms.isLoaded("math"));  // hidden, not unloaded
    h.click(h.form("formula"), "Command6");
    EXPECT_EQ(h.forms.visible(), QStringList{"mathmain"});
    h.click(h.form("mathmain"), "Command7");
    EXPECT_EQ(h.quitCount, 1);
}

TEST(Navigation, Sum1UnloadsItselfOtherMenusHide) {
    Harness h;
    h.click(h.open("sum1"), "Command3");
    EXPECT_FALSE(h.forms.isLoaded("sum1"));
    h.click(h.open("formula"), "Command6");
    EXPECT_TRUE(h.forms.isLoaded("formula"));
    EXPECT_EQ(h.forms.visible(), QStringList{"mathmain"});
}

TEST(Navigation, TitleBarCloseDoesWhatExitDoes) {
    Harness h;
    h.closeFromTitleBar(h.open("math"));
    EXPECT_EQ(h.forms.visible(), QStringList{"formula"});
    h.closeFromTitleBar(h.form("formula"));
    EXPECT_EQ(h.forms.visible(), QStringList{"mathmain"});
    EXPECT_EQ(h.quitCount, 0);
    h.closeFromTitleBar(h.form("mathmain"));
    EXPECT_EQ(h.quitCount, 1);
}

TEST(Windows, EveryWindowHasItsNameAndDesignSize) {
    Harness h;
    Form* main = h.open("mathmain");
    EXPECT_EQ(main->designSize(), QSize(392, 302));
    EXPECT_EQ(main->size(), QSize(392, 302));
    EXPECT_EQ(main->control("Command9")->geometry(), QRect(24, 240, 89, 33));
    // Doubling the window doubles everything in it.
    main->resize(784, 604);
    EXPECT_EQ(main->control("Command9")->geometry(), QRect(48, 480, 178, 66));
    EXPECT_EQ(main->control("Image1")->geometry(), QRect(32, 16, 120, 100));
}
