// The menus: each shows and hides windows as the map says, and the rows that
// register them.
#include <algorithm>

#include "exercise/readaloud.h"
#include "platform/form.h"
#include "platform/formmanager.h"
#include "platform/services.h"
#include "platform/windowlist.h"
#include "shell/navigation.h"

namespace {

// A menu only shows and hides windows; it holds no state of its own.
class MenuForm : public Form {
public:
    explicit MenuForm(const MenuWindow& menu) : Form(menu.form, menu.layout) {
        const QString self = formName();
        for (const MenuLink& link : menuLinks()) {
            if (self != QLatin1String(link.menu))
                continue;
            if (link.action == MenuLink::Action::Open)
                setCaption(link.button, QString::fromUtf8(link.caption));
            onClick(link.button, [this, link] { follow(link); });
            // Closing the window through its title bar does what its "退出" does.
            if (link.action != MenuLink::Action::Open)
                onTitleBarClose = [this, link] { follow(link); };
        }
        if (menu.readAloudToggle.left >= 0)
            readaloud::addToggle(*this, menu.readAloudToggle.left, menu.readAloudToggle.top);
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
            forms->hide(formName());
            forms->show(link.target);
            return;
        }
    }
};

// The menu named `name` as the map shows it, with the buttons that windows'
// rows add. A name no menu has is a programming error.
const MenuWindow* menuNamed(const char* name) {
    const std::vector<MenuWindow>& menus = navigationMap().menus;
    const auto found = std::find_if(menus.begin(), menus.end(),
                                    [name](const MenuWindow& m) { return qstrcmp(m.form.name, name) == 0; });
    if (found == menus.end()) {
        reportBadName(QByteArray("no menu named \"") + name + '"');
        return nullptr;
    }
    return &*found;
}

// A menu's name as a template argument, so that each menu has a factory.
template <std::size_t N>
struct MenuName {
    char text[N];
    constexpr MenuName(const char (&name)[N]) { std::copy_n(name, N, text); }
};

template <MenuName Name>
std::unique_ptr<Form> makeMenu() {
    const MenuWindow* menu = menuNamed(Name.text);
    return menu ? std::make_unique<MenuForm>(*menu) : nullptr;
}

constexpr OnExit H = OnExit::Hide;
const WindowRegistration kWindows{
    {.name = "mathmain", .make = &makeMenu<"mathmain">},
    {.name = "formula", .make = &makeMenu<"formula">, .menu = "mathmain", .button = "Command1", .caption = "加减乘除", .onExit = H},
    {.name = "comp", .make = &makeMenu<"comp">, .menu = "mathmain", .button = "Command2", .caption = "比较大小", .onExit = H},
    {.name = "compare2", .make = &makeMenu<"compare2">, .menu = "mathmain", .button = "Command13", .caption = "多与少", .onExit = H},
    {.name = "number", .make = &makeMenu<"number">, .menu = "mathmain", .button = "Command12", .caption = "数的概念", .onExit = H},
    {.name = "rule1", .make = &makeMenu<"rule1">, .menu = "mathmain", .button = "Command6", .caption = "找规律", .onExit = H},
    {.name = "surplus", .make = &makeMenu<"surplus">, .menu = "mathmain", .button = "Command9", .caption = "剩多少", .onExit = H},
    // The only menu that is unloaded on leaving.
    {.name = "sum1", .make = &makeMenu<"sum1">, .menu = "mathmain", .button = "Command11", .caption = "一共多少"},
    {.name = "chengchu", .make = &makeMenu<"chengchu">, .menu = "mathmain", .button = "Command5", .caption = "乘除概念", .onExit = H},
    {.name = "foundnum", .make = &makeMenu<"foundnum">, .menu = "mathmain", .button = "Command14", .caption = "找数", .onExit = H},
};

}  // namespace
