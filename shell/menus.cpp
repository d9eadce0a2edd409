/*
 * Builds the start screen, the main menu and the nine sub-menus, and registers each as a window in
 * kWindows. StartScreen plays two animations and shows a welcome label; clicking the label unloads
 * the screen and shows mathmain. Each MenuForm takes its layout from the navigation map, which may
 * have added buttons to it. It wires every button whose link names this menu to follow, which
 * hides the menu and shows the target, goes back, or ends the program. The rows in kWindows that
 * name a menu and a button give those buttons their targets and captions.
 */
#include "shell/menus.h"

#include <QApplication>

#include "assets/art/animations.h"
#include "exercise/readaloud.h"
#include "platform/form.h"
#include "platform/formmanager.h"
#include "platform/pictures.h"
#include "platform/programfiles.h"
#include "platform/services.h"
#include "platform/windowlist.h"
#include "shell/navigation.h"

namespace {

// No colour of its own; button compares back against it to choose style 0 or Graphical.
constexpr std::uint32_t kStandard = colors::Unset;

// A menu button; its caption comes from the row of the window it opens.
constexpr ControlRow button(const char* name, int left, int top, int width, int height, double size,
                            std::uint32_t back = kStandard, const char* caption = "") {
    // Every menu button is bold 华文中宋 at the given size.
    return {.name = name,
            .kind = Kind::Button,
            .caption = caption,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .font = {"华文中宋", size, true},
            .back = back,
            .style = back == kStandard ? 0u : unsigned(style::Graphical)};
}

// A menu's own "退出".
constexpr ControlRow exitButton(const char* name, int left, int top, int width, int height, double size,
                                std::uint32_t back = kStandard) {
    // Exit captions come from this row, since menus set captions only for buttons that open
    // windows.
    return button(name, left, top, width, height, size, back, "退出");
}

// ---- Start screen ----------------------------------------------------------

constexpr FormRow kMathfirst{"mathfirst", "小学生学习辅导软件", 5835, 4860, 0x00004000, "mathfirst.background"};
// Label2 gets its text when the screen activates; Flash1 starts 120 above the top edge and is
// taller than the window.
constexpr ControlRow kMathfirstLayout[] = {
    {.name = "Gif1", .kind = Kind::Animation, .left = 0, .top = 0, .width = 570, .height = 885},
    {.name = "Flash1", .kind = Kind::Animation, .left = 5280, .top = -120, .width = 615, .height = 5055},
    {.name = "Label2", .kind = Kind::Label, .left = 1200, .top = 2520, .width = 3495, .height = 975,
     .font = {"华文中宋", 18, true}, .fore = 0x00FF80FF,
     .style = style::Transparent | style::Center | style::Clickable},
    {.name = "Label3", .kind = Kind::Label, .caption = "退出", .left = 120, .top = 4440, .width = 735, .height = 375,
     .font = {"华文中宋", 14.25, true}, .fore = 0x0000FF00,
     .style = style::Transparent | style::Center | style::Clickable},
};

// The first window: it leads only to the main menu or to the end of the program.
class StartScreen : public Form {
public:
    StartScreen() : Form(kMathfirst, kMathfirstLayout) {
        onClick("Label2", [this] {
            // Unloads this window rather than hiding it, unlike a menu's Open link, and only then
            // shows the main menu.
            manager()->unload(formName());
            manager()->show("mathmain");
        });
        // The "退出" label and the title bar's close both end the program.
        onClick("Label3", [this] { manager()->end(); });
        onTitleBarClose = [this] { manager()->end(); };
    }

    void activate() override {
        // Each activation sets both animations' files again.
        play("Gif1", QStringLiteral("hulu.gif"), art::swingingGourd());
        // The falling leaves play from an animated picture beside the program.
        play("Flash1", QStringLiteral("leaf1.gif"), art::fallingLeaves());
        // Label2's text is set here because its row in the layout has no caption.
        setCaption("Label2", "欢迎使用");
    }

private:
    // Plays the animated picture `file` in `control`. The program's own file
    // has its frames painted afresh at the window's scale by the painter it
    // was made with, so they stay crisp on any screen; a teacher's own file
    // in the user's folder is played as it is, scaled smoothly.
    void play(const char* control, const QString& file, const FramePainter& painter) {
        const QString path = programfiles::path(file);
        // The trailing slash keeps a look-alike folder from matching: with a user folder of /a/b,
        // the path /a/bc/leaf1.gif does not count as the teacher's.
        const bool teachers = path.startsWith(programfiles::userFolder() + QLatin1Char('/'));
        // A null painter leaves the file to play as it is.
        animation(control)->setFile(path, teachers ? nullptr : &painter);
    }
};

// ---- Main menu and sub-menus -------------------------------------------------

constexpr int kMainW = 1335, kMainH = 495;
constexpr double kMainFont = 14.25;
// Three columns at lefts 360, 2280 and 4200, and four rows from top 1080 in steps of 840; Image1
// is not a button, so no link is made for it.
constexpr ControlRow kMathmainLayout[] = {
    button("Command1", 360, 1080, kMainW, kMainH, kMainFont, 0x00FFC0C0),
    button("Command2", 2280, 1080, kMainW, kMainH, kMainFont, 0x00FFC0FF),
    button("Command14", 4200, 1080, kMainW, kMainH, kMainFont, 0x00FFFFC0),
    button("Command12", 360, 1920, kMainW, kMainH, kMainFont, 0x00C0FFC0),
    button("Command5", 2280, 1920, kMainW, kMainH, kMainFont, 0x00C0FFFF),
    button("Command3", 4200, 1920, kMainW, kMainH, kMainFont, 0x00FFC0C0),
    button("Command11", 360, 2760, kMainW, kMainH, kMainFont, 0x00FFFFC0),
    button("Command4", 2280, 2760, kMainW, kMainH, kMainFont, 0x00C0E0FF),
    button("Command13", 4200, 2760, kMainW, kMainH, kMainFont, 0x00C0FFFF),
    button("Command9", 360, 3600, kMainW, kMainH, kMainFont, 0x00C0E0FF),
    button("Command6", 2280, 3600, kMainW, kMainH, kMainFont, 0x00C0FFC0),
    exitButton("Command7", 4200, 3600, kMainW, kMainH, kMainFont, 0x00E0E0E0),
    {.name = "Image1", .kind = Kind::Image, .left = 240, .top = 120, .width = 900, .height = 750,
     .picture = "leaf.purple"},
};

constexpr ControlRow kFormulaLayout[] = {
    button("Command1", 360, 360, 1695, 495, 14.25),
    button("Command2", 360, 1080, 1695, 495, 14.25),
    button("Command3", 360, 1800, 1695, 495, 14.25),
    exitButton("Command6", 360, 2520, 1695, 495, 14.25),
};
constexpr ControlRow kCompLayout[] = {
    button("Command1", 360, 360, 1815, 495, 15),
    button("Command2", 360, 1200, 1815, 495, 15),
    // Its stored grey does not show on a standard button.
    button("Command3", 360, 2040, 1815, 495, 15),
    exitButton("Command4", 360, 2880, 1815, 495, 15),
};
constexpr ControlRow kCompare2Layout[] = {
    button("Command1", 480, 360, 1335, 495, 14.25),
    button("Command2", 480, 1080, 1335, 495, 14.25),
    button("Command3", 480, 1800, 1335, 495, 14.25),
    exitButton("Command4", 480, 2520, 1335, 495, 14.25),
};
// Command3 alone uses the smaller 14.25 font.
constexpr ControlRow kNumberLayout[] = {
    button("Command1", 480, 240, 1215, 495, 15.75),
    button("Command2", 480, 960, 1215, 495, 15.75),
    button("Command3", 480, 1680, 1215, 495, 14.25),
    exitButton("Command4", 480, 2400, 1215, 495, 15.75),
};
// Two columns of two, with the exit centred beneath.
constexpr ControlRow kRule1Layout[] = {
    button("Command1", 360, 360, 1215, 495, 14.25),
    button("Command2", 360, 1080, 1215, 495, 14.25),
    button("Command3", 1800, 360, 1215, 495, 14.25),
    button("Command4", 1800, 1080, 1215, 495, 14.25),
    exitButton("Command5", 1080, 1800, 1215, 495, 14.25),
};
// Gives surplus and sum1 graphical buttons, exit included.
constexpr std::uint32_t kGrey = 0x00E0E0E0;
constexpr ControlRow kSurplusLayout[] = {
    button("Command2", 360, 480, 1335, 495, 14.25, kGrey),
    button("Command3", 2160, 480, 1335, 495, 14.25, kGrey),
    button("Command1", 360, 1200, 1335, 495, 14.25, kGrey),
    button("Command5", 2160, 1200, 1335, 495, 14.25, kGrey),
    exitButton("Command4", 1200, 1920, 1335, 495, 14.25, kGrey),
};
constexpr ControlRow kSum1Layout[] = {
    button("Command1", 360, 360, 1695, 495, 14.25, kGrey),
    button("Command2", 360, 1320, 1695, 495, 14.25, kGrey),
    exitButton("Command3", 360, 2280, 1695, 495, 14.25, kGrey),
};
constexpr ControlRow kChengchuLayout[] = {
    button("Command1", 360, 360, 1215, 495, 14.25),
    button("Command2", 360, 1080, 1215, 495, 14.25),
    button("Command3", 1920, 360, 1215, 495, 14.25),
    button("Command4", 1920, 1080, 1215, 495, 14.25),
    exitButton("Command5", 1080, 1800, 1215, 495, 14.25),
};
constexpr ControlRow kFoundnumLayout[] = {
    button("Command1", 480, 360, 1215, 495, 14.25),
    button("Command2", 480, 1200, 1215, 495, 14.25),
    exitButton("Command3", 480, 2040, 1215, 495, 14.25),
};

// Every sub-menu shares this background; the main menu names its own.
constexpr const char* kCloth = "submenu.background";
// Each entry holds the window row (name, caption, width, height, back colour, background), the
// layout and the exit button's name, which the map checks is a button of that layout.
const MenuWindow kMenus[] = {
    {{"mathmain", "童趣算苑", 5880, 4530, 0x00800000, "mathmain.background"}, kMathmainLayout, "Command7"},
    {{"formula", "加减乘除", 2370, 3360, kStandard, kCloth}, kFormulaLayout, "Command6"},
    {{"comp", "数的比较", 2550, 3705, 0x80000009, kCloth}, kCompLayout, "Command4"},
    {{"compare2", "多与少?", 2295, 3330, kStandard, kCloth}, kCompare2Layout, "Command4"},
    {{"number", "数的概念", 2250, 3150, kStandard, kCloth}, kNumberLayout, "Command4"},
    {{"rule1", "找规律填数", 3345, 2610, kStandard, kCloth}, kRule1Layout, "Command5"},
    {{"surplus", "剩多少", 3915, 2790, kStandard, kCloth}, kSurplusLayout, "Command4"},
    {{"sum1", "一共有几个?", 2400, 3195, kStandard, kCloth}, kSum1Layout, "Command3"},
    {{"chengchu", "乘除法的概念", 3450, 2580, kStandard, kCloth}, kChengchuLayout, "Command5"},
    {{"foundnum", "找出要求的数", 2115, 2895, kStandard, kCloth}, kFoundnumLayout, "Command3"},
};

// A menu only shows and hides windows; it holds no state of its own.
class MenuForm : public Form {
public:
    // Scans every link in the map and keeps those whose menu is this window, so a menu's buttons
    // are wired only through links, never straight from its layout.
    explicit MenuForm(const MenuWindow& menu) : Form(menu.form, menu.layout) {
        const QString self = formName();
        for (const MenuLink& link : menuLinks()) {
            if (self != QLatin1String(link.menu))
                continue;
            // Only buttons that open windows get a caption here; the exit keeps the layout's "退出".
            if (link.action == MenuLink::Action::Open)
                setCaption(link.button, QString::fromUtf8(link.caption));
            // The link is captured by copy, so the handler does not depend on the loop variable.
            onClick(link.button, [this, link] { follow(link); });
            // Closing the window through its title bar does what its "退出" does.
            if (link.action != MenuLink::Action::Open)
                onTitleBarClose = [this, link] { follow(link); };
        }
        // The main menu's speaker switches reading every question aloud.
        if (self == QLatin1String("mathmain"))
            readaloud::addToggle(*this, 5340, 120);
    }

    // Each time the menu becomes active, the toggle, which only the main menu has, is asked to
    // show its current state.
    void activate() override {
        if (auto* toggle = findChild<ReadAloudToggle*>())
            toggle->showState();
    }

private:
    // Open hides this menu rather than unloading it, and hides it before showing the target. Back
    // leaves the choice of window to goBack, which gets only this menu's name, so the link's
    // target is not read.
    void follow(const MenuLink& link) {
        FormManager* forms = manager();
        switch (link.action) {
        case MenuLink::Action::End:
            forms->end();
            return;
        case MenuLink::Action::Back:
            forms->goBack(formName());
            return;
        case MenuLink::Action::Open:
            forms->hide(formName());
            forms->show(link.target);
            return;
        }
    }
};

// Index is the menu's place in navigationMap().menus, which keeps the order of the layouts it was
// copied from: 0 is mathmain, 1 formula, down to 9 foundnum. The vector's [] does not check, so an
// index past the end is undefined.
template <int Index>
std::unique_ptr<Form> makeMenu() {
    // As the map shows it, with the buttons that windows' rows add.
    return std::make_unique<MenuForm>(navigationMap().menus[Index]);
}

// Marks the sub-menus that are only hidden when left.
constexpr OnExit H = OnExit::Hide;
// Rows without a menu, here mathfirst and mathmain, are opened by no button. Because mathmain's
// row names no menu, the map makes its exit end the program. Each other row names the main-menu
// button that opens it and gives that button its caption.
const WindowRegistration kWindows{
    {.name = "mathfirst", .make = &makeForm<StartScreen>},
    {.name = "mathmain", .make = &makeMenu<0>},
    {.name = "formula", .make = &makeMenu<1>, .menu = "mathmain", .button = "Command1", .caption = "加减乘除", .onExit = H},
    {.name = "comp", .make = &makeMenu<2>, .menu = "mathmain", .button = "Command2", .caption = "比较大小", .onExit = H},
    {.name = "compare2", .make = &makeMenu<3>, .menu = "mathmain", .button = "Command13", .caption = "多与少", .onExit = H},
    {.name = "number", .make = &makeMenu<4>, .menu = "mathmain", .button = "Command12", .caption = "数的概念", .onExit = H},
    {.name = "rule1", .make = &makeMenu<5>, .menu = "mathmain", .button = "Command6", .caption = "找规律", .onExit = H},
    {.name = "surplus", .make = &makeMenu<6>, .menu = "mathmain", .button = "Command9", .caption = "剩多少", .onExit = H},
    // The only menu that is unloaded on leaving.
    {.name = "sum1", .make = &makeMenu<7>, .menu = "mathmain", .button = "Command11", .caption = "一共多少"},
    {.name = "chengchu", .make = &makeMenu<8>, .menu = "mathmain", .button = "Command5", .caption = "乘除概念", .onExit = H},
    {.name = "foundnum", .make = &makeMenu<9>, .menu = "mathmain", .button = "Command14", .caption = "找数", .onExit = H},
};

}  // namespace

// The array is static, so the span stays valid for the map to copy.
std::span<const MenuWindow> menuWindows() { return kMenus; }
