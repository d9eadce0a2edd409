#include "shell/menus.h"

#include <QApplication>

#include "exercise/readaloud.h"
#include "platform/form.h"
#include "platform/formmanager.h"
#include "platform/pictures.h"
#include "platform/programfiles.h"
#include "platform/services.h"
#include "shell/navigation.h"

namespace {

constexpr std::uint32_t kStandard = colors::Unset;

constexpr ControlRow button(const char* name, const char* caption, int left, int top, int width, int height,
                            double size, std::uint32_t back = kStandard) {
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

// ---- Start screen ----------------------------------------------------------

constexpr FormRow kMathfirst{"mathfirst", "小学生学习辅导软件", 5835, 4860, 0x00004000, "mathfirst.background"};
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

class StartScreen : public Form {
public:
    StartScreen() : Form(kMathfirst, kMathfirstLayout) {
        onClick("Label2", [this] {
            manager()->unload(formName());
            manager()->show("mathmain");
        });
        onClick("Label3", [this] { manager()->end(); });
        onTitleBarClose = [this] { manager()->end(); };
    }

    void activate() override {
        animation("Gif1")->setFile(programfiles::path("hulu.gif"));
        // The falling leaves play from an animated picture beside the program.
        animation("Flash1")->setFile(programfiles::path("leaf1.gif"));
        setCaption("Label2", "欢迎使用");
    }
};

// ---- Main menu and sub-menus -------------------------------------------------

constexpr int kMainW = 1335, kMainH = 495;
constexpr double kMainFont = 14.25;
constexpr ControlRow kMathmainLayout[] = {
    button("Command1", "加减乘除", 360, 1080, kMainW, kMainH, kMainFont, 0x00FFC0C0),
    button("Command2", "比较大小", 2280, 1080, kMainW, kMainH, kMainFont, 0x00FFC0FF),
    button("Command14", "找数", 4200, 1080, kMainW, kMainH, kMainFont, 0x00FFFFC0),
    button("Command12", "数的概念", 360, 1920, kMainW, kMainH, kMainFont, 0x00C0FFC0),
    button("Command5", "乘除概念", 2280, 1920, kMainW, kMainH, kMainFont, 0x00C0FFFF),
    button("Command3", "统计", 4200, 1920, kMainW, kMainH, kMainFont, 0x00FFC0C0),
    button("Command11", "一共多少", 360, 2760, kMainW, kMainH, kMainFont, 0x00FFFFC0),
    button("Command4", "算盘", 2280, 2760, kMainW, kMainH, kMainFont, 0x00C0E0FF),
    button("Command13", "多与少", 4200, 2760, kMainW, kMainH, kMainFont, 0x00C0FFFF),
    button("Command9", "剩多少", 360, 3600, kMainW, kMainH, kMainFont, 0x00C0E0FF),
    button("Command6", "找规律", 2280, 3600, kMainW, kMainH, kMainFont, 0x00C0FFC0),
    button("Command7", "退出", 4200, 3600, kMainW, kMainH, kMainFont, 0x00E0E0E0),
    {.name = "Image1", .kind = Kind::Image, .left = 240, .top = 120, .width = 900, .height = 750,
     .picture = "leaf.purple"},
};

constexpr ControlRow kFormulaLayout[] = {
    button("Command1", "加减乘除", 360, 360, 1695, 495, 14.25),
    button("Command2", "乘法口诀", 360, 1080, 1695, 495, 14.25),
    button("Command3", "除法口诀", 360, 1800, 1695, 495, 14.25),
    button("Command6", "退出", 360, 2520, 1695, 495, 14.25),
};
constexpr ControlRow kCompLayout[] = {
    button("Command1", "2个数比较", 360, 360, 1815, 495, 15),
    button("Command2", "3个数比较", 360, 1200, 1815, 495, 15),
    // Its stored grey does not show on a standard button.
    button("Command3", "多个数排序", 360, 2040, 1815, 495, 15),
    button("Command4", "退出", 360, 2880, 1815, 495, 15),
};
constexpr ControlRow kCompare2Layout[] = {
    button("Command1", "哪个多", 480, 360, 1335, 495, 14.25),
    button("Command2", "哪个少", 480, 1080, 1335, 495, 14.25),
    button("Command3", "多一些", 480, 1800, 1335, 495, 14.25),
    button("Command4", "退出", 480, 2520, 1335, 495, 14.25),
};
constexpr ControlRow kNumberLayout[] = {
    button("Command1", "数青蛙", 480, 240, 1215, 495, 15.75),
    button("Command2", "数鸭子", 480, 960, 1215, 495, 15.75),
    button("Command3", "两位数", 480, 1680, 1215, 495, 14.25),
    button("Command4", "退出", 480, 2400, 1215, 495, 15.75),
};
constexpr ControlRow kRule1Layout[] = {
    button("Command1", "找规律", 360, 360, 1215, 495, 14.25),
    button("Command2", "门牌号", 360, 1080, 1215, 495, 14.25),
    button("Command3", "相邻数", 1800, 360, 1215, 495, 14.25),
    button("Command4", "填数", 1800, 1080, 1215, 495, 14.25),
    button("Command5", "退出", 1080, 1800, 1215, 495, 14.25),
};
constexpr std::uint32_t kGrey = 0x00E0E0E0;
constexpr ControlRow kSurplusLayout[] = {
    button("Command2", "剩多少", 360, 480, 1335, 495, 14.25, kGrey),
    button("Command3", "差多少", 2160, 480, 1335, 495, 14.25, kGrey),
    button("Command1", "剩几只船", 360, 1200, 1335, 495, 14.25, kGrey),
    button("Command5", "剩几本书", 2160, 1200, 1335, 495, 14.25, kGrey),
    button("Command4", "退出", 1200, 1920, 1335, 495, 14.25, kGrey),
};
constexpr ControlRow kSum1Layout[] = {
    button("Command1", "一共几朵花", 360, 360, 1695, 495, 14.25, kGrey),
    button("Command2", "现有几只鸭", 360, 1320, 1695, 495, 14.25, kGrey),
    button("Command3", "退出", 360, 2280, 1695, 495, 14.25, kGrey),
};
constexpr ControlRow kChengchuLayout[] = {
    button("Command1", "分苹果", 360, 360, 1215, 495, 14.25),
    button("Command2", "列算式", 360, 1080, 1215, 495, 14.25),
    button("Command3", "分水果", 1920, 360, 1215, 495, 14.25),
    button("Command4", "分萝卜", 1920, 1080, 1215, 495, 14.25),
    button("Command5", "退出", 1080, 1800, 1215, 495, 14.25),
};
constexpr ControlRow kFoundnumLayout[] = {
    button("Command1", "翻牌", 480, 360, 1215, 495, 14.25),
    button("Command2", "涂色", 480, 1200, 1215, 495, 14.25),
    button("Command3", "退出", 480, 2040, 1215, 495, 14.25),
};

struct MenuWindow {
    FormRow form;
    std::span<const ControlRow> layout;
};

constexpr const char* kCloth = "submenu.background";
const MenuWindow kMenus[] = {
    {{"mathmain", "童趣算苑", 5880, 4530, 0x00800000, "mathmain.background"}, kMathmainLayout},
    {{"formula", "加减乘除", 2370, 3360, kStandard, kCloth}, kFormulaLayout},
    {{"comp", "数的比较", 2550, 3705, 0x80000009, kCloth}, kCompLayout},
    {{"compare2", "多与少?", 2295, 3330, kStandard, kCloth}, kCompare2Layout},
    {{"number", "数的概念", 2250, 3150, kStandard, kCloth}, kNumberLayout},
    {{"rule1", "找规律填数", 3345, 2610, kStandard, kCloth}, kRule1Layout},
    {{"surplus", "剩多少", 3915, 2790, kStandard, kCloth}, kSurplusLayout},
    {{"sum1", "一共有几个?", 2400, 3195, kStandard, kCloth}, kSum1Layout},
    {{"chengchu", "乘除法的概念", 3450, 2580, kStandard, kCloth}, kChengchuLayout},
    {{"foundnum", "找出要求的数", 2115, 2895, kStandard, kCloth}, kFoundnumLayout},
};

// A menu only shows and hides windows; it holds no state of its own.
class MenuForm : public Form {
public:
    explicit MenuForm(const MenuWindow& menu) : Form(menu.form, menu.layout) {
        const QString self = formName();
        for (const MenuLink& link : menuLinks()) {
            if (self != QLatin1String(link.menu))
                continue;
            onClick(link.button, [this, link] { follow(link); });
            // Closing the window through its title bar does what its "退出" does.
            if (link.action != MenuLink::Action::Open)
                onTitleBarClose = [this, link] { follow(link); };
        }
        // The main menu's speaker switches reading every question aloud.
        if (self == QLatin1String("mathmain"))
            readaloud::addToggle(*this, 5340, 120);
    }

    void activate() override {
        if (auto* toggle = findChild<ReadAloudToggle*>())
            toggle->showState();
    }

private:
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
            // An entry whose window is not part of the program yet does nothing.
            if (!forms->knows(link.target))
                return;
            forms->hide(formName());
            forms->show(link.target);
            return;
        }
    }
};

}  // namespace

void addMenus(FormManager& forms) {
    forms.add("mathfirst", [] { return std::make_unique<StartScreen>(); });
    for (const MenuWindow& menu : kMenus)
        forms.add(menu.form.name, [&menu] { return std::make_unique<MenuForm>(menu); });
}
