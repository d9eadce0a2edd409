/*
 * Drives the program's windows through the test Harness. It opens windows, clicks controls, closes
 * them from the title bar, and reads which windows are visible, loaded or known, and how often the
 * program asked to quit. It covers the start screen, the main menu's colours and scaling, and the
 * navigation map that makeNavigationMap builds from window rows and menu layouts, with the
 * problems it lists and the text describeNavigation prints. A death test checks that showing an
 * unknown window name stops the program.
 */
#include <QCloseEvent>
#include <QCoreApplication>

#include "questions/programfiles.h"
#include "shell/program.h"
#include "platform/services.h"
#include "harness.h"
#include "platform/controls.h"
#include "shell/navigation.h"

// Clicking the welcome label unloads the start screen outright, not just hiding it, and leaves the
// main menu as the only visible window.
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
    // The start screen still opens and shows its text when the animation files cannot be found.
    programfiles::setFolder("/nonexistent");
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

// Two separate harnesses check the two ends: the start screen's Label3 and the main menu's
// Command7. Each is counted once in quitCount and leaves no window visible. In the second, formula
// is opened and hidden first, so a loaded but hidden window is present when the program ends.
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
        // End links are skipped, because clicking one would raise quitCount, which must still be 0
        // after the loop.
        if (link.action == MenuLink::Action::End)
            continue;
        SCOPED_TRACE(std::string(link.menu) + " " + link.button);
        Form* menu = h.open(link.menu);
        EXPECT_EQ(h.text(menu, link.button), QString::fromUtf8(link.caption));
        h.click(menu, link.button);
        // If the target is unknown to the forms, the assertion stops this link at once and prints
        // the name.
        ASSERT_TRUE(h.forms.knows(link.target)) << link.target;
        EXPECT_EQ(h.forms.visible(), QStringList{link.target});
        // The target is hidden and pending work is settled before the next link is tried, so the
        // next visible-list comparison concerns only the next link's target.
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
        // Colours are compared by name(), which is #rrggbb, so alpha plays no part.
        const QImage shot = menu->control(c.button)->grab().toImage();
        // Inside the frame, above the caption, at the top and near the foot.
        for (QPoint p : {QPoint(shot.width() / 2, 4), QPoint(6, shot.height() - 6)})
            EXPECT_EQ(shot.pixelColor(p).name(), c.colour.name()) << c.button << " at " << p.x() << "," << p.y();
    }
}

// Walks two levels down and back up. Leaving the drill returns to formula, formula's Command6
// returns to the main menu, and its Command7 quits.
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

// Leaving sum1 unloads it, while leaving formula only hides it and brings up the main menu. These
// match the map's "unloaded" and "hidden on leaving" lines.
TEST(Navigation, Sum1UnloadsItselfOtherMenusHide) {
    Harness h;
    h.click(h.open("sum1"), "Command3");
    EXPECT_FALSE(h.forms.isLoaded("sum1"));
    h.click(h.open("formula"), "Command6");
    EXPECT_TRUE(h.forms.isLoaded("formula"));
    EXPECT_EQ(h.forms.visible(), QStringList{"mathmain"});
}

// Each title-bar close goes back one level. Only the main menu's close ends the program, so
// quitCount stays 0 until the last step.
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
    // The main menu opens at exactly its design size, with Command9 at its design geometry.
    EXPECT_EQ(main->designSize(), QSize(392, 302));
    EXPECT_EQ(main->size(), QSize(392, 302));
    EXPECT_EQ(main->control("Command9")->geometry(), QRect(24, 240, 89, 33));
    // Doubling the window doubles everything in it.
    main->resize(784, 604);
    // Every coordinate doubles: 24, 240, 89, 33 become 48, 480, 178, 66, and Image1's rectangle
    // implies 16, 8, 60, 50 at the design size.
    EXPECT_EQ(main->control("Command9")->geometry(), QRect(48, 480, 178, 66));
    EXPECT_EQ(main->control("Image1")->geometry(), QRect(32, 16, 120, 100));
}

// The map is worked out from the rows the windows register and the menus'
// layouts; where they do not fit together, every misfit is named.
TEST(NavigationMap, NamesEveryMisfit) {
    // A small menu: Command2 is a button no row points at, Label1 is a label, and Command9 is the
    // exit button named in the MenuWindow below.
    const ControlRow layout[] = {
        {.name = "Command1", .kind = Kind::Button},
        {.name = "Command2", .kind = Kind::Button},
        {.name = "Label1", .kind = Kind::Label},
        {.name = "Command9", .kind = Kind::Button, .caption = "退出"},
    };
    const MenuWindow menus[] = {{{"main", "Main", 1000, 1000}, layout, "Command9"}};
    // The `+` turns the captureless lambda into a plain function pointer. A row whose make is null
    // is reported as having no factory, as the nomake row shows.
    auto make = +[]() -> std::unique_ptr<Form> { return nullptr; };
    const WindowRow rows[] = {
        {.name = "main", .make = make},
        {.name = "sums", .make = make, .menu = "main", .button = "Command1", .caption = "Sums"},
        {.name = "sums", .make = make},
        {.name = "nomake", .make = nullptr},
        {.name = "lost", .make = make, .menu = "mian", .button = "Command1"},
        {.name = "label", .make = make, .menu = "main", .button = "Label1"},
    };
    // Problems are listed in row order, followed by the menu's buttons that open nothing. Label1
    // is not listed there because it is not a button. The link from the first sums row still
    // appears in the description.
    const NavigationMap map = makeNavigationMap(rows, menus);
    EXPECT_EQ(map.problems, (QStringList{
                                "window sums is registered twice",
                                "window nomake has no factory",
                                "window lost: no menu named mian opens it",
                                "window label: Label1 of menu main is not a button",
                                "menu main: button Command2 opens no window",
                            }));
    // What does fit is still worked out.
    EXPECT_EQ(describeNavigation(map), QString("main Command1 \"Sums\" opens sums, unloaded on leaving\n"
                                               "main Command9 \"退出\" ends the program\n"));
}

// A misspelt window name stops the program at once, naming it.
TEST(NavigationMapDeathTest, AnUnknownWindowStopsTheProgram) {
    // The threadsafe style re-runs the test binary in the child process up to this death test,
    // instead of forking the current process as it stands.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Harness h;
    // The expected message is a regular expression that must contain the misspelt name in quotes.
    EXPECT_DEATH(h.forms.show("formulla"), "no window named \"formulla\"");
}

// A window's row may bring its own button: the menu takes it in the place of
// its "退出", in the look of the button above, and grows by a step.
TEST(NavigationMap, ARowWithANewButtonGrowsItsMenu) {
    // Sizes are in the layout's own units. The two buttons' tops are 360 and 1080, a step of 720,
    // which is what the menu grows by.
    const ControlRow layout[] = {
        {.name = "Command1", .kind = Kind::Button, .left = 360, .top = 360, .width = 1200, .height = 495,
         .back = 0x00E0E0E0},
        {.name = "Command2", .kind = Kind::Button, .caption = "退出", .left = 360, .top = 1080, .width = 1200,
         .height = 495},
    };
    const MenuWindow menus[] = {{{"main", "Main", 2000, 1800}, layout, "Command2"}};
    auto make = +[]() -> std::unique_ptr<Form> { return nullptr; };
    const WindowRow rows[] = {
        {.name = "main", .make = make},
        {.name = "first", .make = make, .menu = "main", .button = "Command1", .caption = "一"},
        {.name = "added", .make = make, .menu = "main", .button = "Command5", .caption = "新", .onExit = OnExit::Hide},
    };
    const NavigationMap map = makeNavigationMap(rows, menus);
    EXPECT_TRUE(map.problems.isEmpty()) << map.problems.join('\n').toStdString();
    ASSERT_EQ(map.menus.size(), 1u);
    const MenuWindow& grown = map.menus[0];
    // The form's 1800 plus the 720 step gives 2520.
    EXPECT_EQ(grown.form.height, 2520);
    ASSERT_EQ(grown.layout.size(), 3u);
    EXPECT_STREQ(grown.layout[1].name, "Command5");
    // The new button takes the exact place the exit button had.
    EXPECT_EQ(QRect(grown.layout[1].left, grown.layout[1].top, grown.layout[1].width, grown.layout[1].height),
              QRect(360, 1080, 1200, 495));
    // Its back colour comes from Command1, the button above it.
    EXPECT_EQ(grown.layout[1].back, 0x00E0E0E0u);
    // The exit button moves down one step: 1080 + 720 = 1800.
    EXPECT_EQ(grown.layout[2].top, 1800);
    // The menu's own layout is left as it was.
    EXPECT_EQ(layout[1].top, 1080);
    // Lines follow the grown layout, so the exit line comes last. The added row's OnExit::Hide
    // reads "hidden on leaving", while the row without onExit reads "unloaded".
    EXPECT_EQ(describeNavigation(map), QString("main Command1 \"一\" opens first, unloaded on leaving\n"
                                               "main Command5 \"新\" opens added, hidden on leaving\n"
                                               "main Command2 \"退出\" ends the program\n"));
}

// The program's whole map, one line a menu button, as worked out from the
// windows' rows and the menus' layouts. Every link of the map below is there,
// in this order; a window added since may add its own lines.
TEST(NavigationMap, TheProgramsMapKeepsEveryLink) {
    // The real map must build with no problems. If it does not, they are printed one per line.
    EXPECT_TRUE(navigationMap().problems.isEmpty()) << navigationMap().problems.join('\n').toStdString();
    const QString expected = QString(
        "mathmain Command1 \"加减乘除\" opens formula, hidden on leaving\n"
        "mathmain Command2 \"比较大小\" opens comp, hidden on leaving\n"
        "mathmain Command14 \"找数\" opens foundnum, hidden on leaving\n"
        "mathmain Command12 \"数的概念\" opens number, hidden on leaving\n"
        "mathmain Command5 \"乘除概念\" opens chengchu, hidden on leaving\n"
        "mathmain Command3 \"统计\" opens chart, hidden on leaving\n"
        "mathmain Command11 \"一共多少\" opens sum1, unloaded on leaving\n"
        "mathmain Command4 \"算盘\" opens abacus, hidden on leaving\n"
        "mathmain Command13 \"多与少\" opens compare2, hidden on leaving\n"
        "mathmain Command9 \"剩多少\" opens surplus, hidden on leaving\n"
        "mathmain Command6 \"找规律\" opens rule1, hidden on leaving\n"
        "mathmain Command7 \"退出\" ends the program\n"
        "formula Command1 \"加减乘除\" opens math, hidden on leaving\n"
        "formula Command2 \"乘法口诀\" opens multiply, unloaded on leaving\n"
        "formula Command3 \"除法口诀\" opens chufa, unloaded on leaving\n"
        "formula Command6 \"退出\" goes back to mathmain\n"
        "comp Command1 \"2个数比较\" opens compare, unloaded on leaving\n"
        "comp Command2 \"3个数比较\" opens comp3, unloaded on leaving\n"
        "comp Command3 \"多个数排序\" opens paixu, unloaded on leaving\n"
        "comp Command4 \"退出\" goes back to mathmain\n"
        "compare2 Command1 \"哪个多\" opens contrast, unloaded on leaving\n"
        "compare2 Command2 \"哪个少\" opens comp5, unloaded on leaving\n"
        "compare2 Command3 \"多一些\" opens comp6, unloaded on leaving\n"
        "compare2 Command4 \"退出\" goes back to mathmain\n"
        "number Command1 \"数青蛙\" opens countnum, unloaded on leaving\n"
        "number Command2 \"数鸭子\" opens count2, hidden on leaving\n"
        "number Command3 \"两位数\" opens digit2, unloaded on leaving\n"
        "number Command4 \"退出\" goes back to mathmain\n"
        "rule1 Command1 \"找规律\" opens rule, unloaded on leaving\n"
        "rule1 Command2 \"门牌号\" opens rule2, unloaded on leaving\n"
        "rule1 Command3 \"相邻数\" opens neighbour, hidden on leaving\n"
        "rule1 Command4 \"填数\" opens tianshu, unloaded on leaving\n"
        "rule1 Command5 \"退出\" goes back to mathmain\n"
        "surplus Command2 \"剩多少\" opens remain, unloaded on leaving\n"
        "surplus Command3 \"差多少\" opens lack, unloaded on leaving\n"
        "surplus Command1 \"剩几只船\" opens boat, hidden on leaving\n"
        "surplus Command5 \"剩几本书\" opens book, unloaded on leaving\n"
        "surplus Command4 \"退出\" goes back to mathmain\n"
        "sum1 Command1 \"一共几朵花\" opens sum, unloaded on leaving\n"
        "sum1 Command2 \"现有几只鸭\" opens count3, hidden on leaving\n"
        "sum1 Command3 \"退出\" goes back to mathmain\n"
        "chengchu Command1 \"分苹果\" opens divide1, hidden on leaving\n"
        "chengchu Command2 \"列算式\" opens multiply2, unloaded on leaving\n"
        "chengchu Command3 \"分水果\" opens devide2, unloaded on leaving\n"
        "chengchu Command4 \"分萝卜\" opens divide3, unloaded on leaving\n"
        "chengchu Command5 \"退出\" goes back to mathmain\n"
        "foundnum Command1 \"翻牌\" opens comp4, unloaded on leaving\n"
        "foundnum Command2 \"涂色\" opens findnum, unloaded on leaving\n"
        "foundnum Command3 \"退出\" goes back to mathmain\n");
    const QString map = describeNavigation(navigationMap());
    const QStringList lines = map.split('\n');
    qsizetype at = 0;
    // Each expected line is searched for from just after the previous match, so extra lines may
    // sit between them but the listed ones must keep their order. A missing line leaves `at`
    // unchanged so the rest are still checked. The empty piece after the final newline matches the
    // map's own trailing empty piece.
    for (const QString& line : expected.split('\n')) {
        const qsizetype found = lines.indexOf(line, at);
        EXPECT_GE(found, 0) << "missing or out of order: " << line.toStdString();
        if (found >= 0)
            at = found + 1;
    }
    // Printed, so that the test also shows the map to whoever runs it.
    std::printf("%s", map.toUtf8().constData());
}
