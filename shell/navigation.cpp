/*
 * Builds, once, the map that joins the registered window rows to the menu layouts. It holds each
 * button's link, each menu's exit, how each opened window is left, the windows that are exercises,
 * and a list of problems. makeNavigationMap first checks every row, adding to a copy of a menu's
 * layout any button a row names but the layout lacks. It then walks each menu's buttons to make
 * one link apiece. navigationMap caches the result for the other functions, and problems are
 * gathered as text rather than stopping the build.
 */
#include "shell/navigation.h"

#include <QSet>
#include <algorithm>

#include "shell/menulayouts.h"

namespace {

const WindowRow* rowOf(std::span<const WindowRow> rows, const QString& name) {
    for (const WindowRow& row : rows)
        if (name == QLatin1String(row.name))
            return &row;
    return nullptr;
}

// Templated so that it returns a mutable pointer into map.menus while building and also works on
// const containers.
template <class Menus>
auto menuOf(Menus& menus, const QString& name) -> decltype(&*menus.begin()) {
    for (auto& menu : menus)
        if (name == QLatin1String(menu.form.name))
            return &menu;
    return nullptr;
}

const ControlRow* controlOf(const MenuWindow& menu, const char* name) {
    for (const ControlRow& control : menu.layout)
        if (QLatin1String(control.name) == QLatin1String(name))
            return &control;
    return nullptr;
}

bool isButtonOf(const MenuWindow& menu, const char* name) {
    const ControlRow* control = controlOf(menu, name);
    return control && control->kind == Kind::Button;
}

// Gives `menu` a button `name` in the place of its "退出", which moves down a
// step with the menu's lower edge.
void addButton(MenuWindow& menu, std::vector<ControlRow>& layout, const char* name) {
    // With no exit button nothing is added; the exit check later reports the menu.
    auto exit = std::find_if(layout.begin(), layout.end(), [&menu](const ControlRow& c) {
        return QLatin1String(c.name) == QLatin1String(menu.exit);
    });
    if (exit == layout.end())
        return;
    // The look of the button above the "退出" (or of the "退出" itself), and
    // the step between the two.
    const ControlRow* above = nullptr;
    // Picks the button nearest above the exit: the one with the largest top that is still less
    // than the exit's.
    for (const ControlRow& c : layout)
        if (&c != &*exit && c.kind == Kind::Button && c.top < exit->top && (!above || c.top > above->top))
            above = &c;
    // In surplus the exit sits at top 1920 and the nearest button above at 1200, so the step is
    // 720. The new button takes left 1200 and top 1920, the exit moves to 2640, and the window
    // grows from 2790 to 3510. With no button above, the step is 495 * 3 / 2 = 742.
    const int step = above ? exit->top - above->top : exit->height * 3 / 2;
    // Copies the neighbour's look, font, colour, style and height, then takes the exit's place and
    // width; the caption is left empty for the map's link to fill.
    ControlRow added = above ? *above : *exit;
    added.name = name;
    added.caption = "";
    added.left = exit->left;
    added.top = exit->top;
    added.width = exit->width;
    // The exit is moved before the insert, since inserting may invalidate exit and above.
    exit->top += step;
    menu.form.height += step;
    layout.insert(exit, added);
}

}  // namespace

NavigationMap makeNavigationMap(std::span<const WindowRow> rows, std::span<const MenuWindow> layouts) {
    NavigationMap map;
    // Works on a copy so that added buttons never touch the constant layouts.
    map.menus.assign(layouts.begin(), layouts.end());
    QSet<QString> names;
    for (const WindowRow& row : rows) {
        const QString name = QString::fromUtf8(row.name);
        // A duplicate is reported but still processed like any other row.
        if (names.contains(name))
            map.problems << QStringLiteral("window %1 is registered twice").arg(name);
        names.insert(name);
        if (!row.make)
            map.problems << QStringLiteral("window %1 has no factory").arg(name);
        // Rows with no menu, such as the main menu's, get no link and no way back.
        if (!row.menu)
            continue;
        MenuWindow* menu = menuOf(map.menus, QString::fromUtf8(row.menu));
        if (!menu) {
            map.problems << QStringLiteral("window %1: no menu named %2 opens it").arg(name, row.menu);
            continue;
        }
        if (!row.button) {
            map.problems << QStringLiteral("window %1 names no button of menu %2").arg(name, row.menu);
            continue;
        }
        // A name that exists but is not a button is an error; a name that does not exist at all
        // falls through and is added.
        if (const ControlRow* control = controlOf(*menu, row.button); control && control->kind != Kind::Button) {
            map.problems << QStringLiteral("window %1: %2 of menu %3 is not a button").arg(name, row.button, row.menu);
            continue;
        }
        if (!isButtonOf(*menu, row.button)) {
            // map.layouts owns the grown copies. Matching by data pointer finds a copy already
            // made for this menu, so a second added button goes into the same copy.
            std::vector<ControlRow>* grown = nullptr;
            for (std::vector<ControlRow>& layout : map.layouts)
                if (layout.data() == menu->layout.data())
                    grown = &layout;
            if (!grown)
                grown = &map.layouts.emplace_back(menu->layout.begin(), menu->layout.end());
            addButton(*menu, *grown, row.button);
            menu->layout = *grown;
        }
        // Recorded only for rows whose menu and button passed the checks.
        map.wayBack.push_back({row.name, row.onExit, row.menu});
    }

    for (const MenuWindow& menu : map.menus) {
        const QString menuName = QString::fromUtf8(menu.form.name);
        if (!menu.exit || !isButtonOf(menu, menu.exit))
            map.problems << QStringLiteral("menu %1 has no exit button %2").arg(menuName, menu.exit);
        const WindowRow* self = rowOf(rows, menuName);
        for (const ControlRow& control : menu.layout) {
            if (control.kind != Kind::Button)
                continue;
            if (menu.exit && QLatin1String(control.name) == QLatin1String(menu.exit)) {
                // A menu that no other menu opens is the main menu: its "退出"
                // ends the program.
                const bool opened = self && self->menu;
                map.links.push_back({menu.form.name, control.name, control.caption,
                                     opened ? MenuLink::Action::Back : MenuLink::Action::End,
                                     opened ? self->menu : nullptr});
                continue;
            }
            // Collects every row that names this menu and button, so clashes can be reported.
            std::vector<const WindowRow*> opened;
            for (const WindowRow& row : rows)
                if (row.menu && row.button && menuName == QLatin1String(row.menu) &&
                    QLatin1String(row.button) == QLatin1String(control.name))
                    opened.push_back(&row);
            if (opened.empty()) {
                map.problems << QStringLiteral("menu %1: button %2 opens no window").arg(menuName, control.name);
                continue;
            }
            // On a clash, the first row found wins.
            if (opened.size() > 1)
                map.problems << QStringLiteral("menu %1: button %2 opens %3 windows")
                                    .arg(menuName, control.name)
                                    .arg(opened.size());
            const WindowRow& target = *opened.front();
            // The caption comes from the row, so mathmain's Command1 shows "加减乘除".
            map.links.push_back({menu.form.name, control.name, target.caption, MenuLink::Action::Open, target.name});
            // Targets that are not themselves menus are listed as exercises.
            if (!menuOf(map.menus, QString::fromUtf8(target.name)))
                map.exercises.push_back(target);
        }
    }
    return map;
}

const NavigationMap& navigationMap() {
    // Built on the first call, with the thread-safe initialisation of a function-local static;
    // later calls get the same map.
    static const NavigationMap map = makeNavigationMap(registeredWindows(), menuWindows());
    return map;
}

std::span<const MenuLink> menuLinks() { return navigationMap().links; }
std::span<const WayBackLink> wayBackLinks() { return navigationMap().wayBack; }

// Writes one line per link, such as: mathmain Command1 "加减乘除" opens formula, hidden on leaving.
// Any onExit other than Hide reads as unloaded, and the text ends with a newline.
QString describeNavigation(const NavigationMap& map) {
    QStringList lines;
    for (const MenuLink& link : map.links) {
        QString line = QStringLiteral("%1 %2 \"%3\"").arg(link.menu, link.button, QString::fromUtf8(link.caption));
        switch (link.action) {
        case MenuLink::Action::End:
            line += QStringLiteral(" ends the program");
            break;
        case MenuLink::Action::Back:
            line += QStringLiteral(" goes back to %1").arg(link.target);
            break;
        case MenuLink::Action::Open:
            line += QStringLiteral(" opens %1").arg(link.target);
            // Every way-back entry for the target adds its phrase, so a window registered twice
            // gets two.
            for (const WayBackLink& way : map.wayBack)
                if (QLatin1String(way.window) == QLatin1String(link.target))
                    line += way.onExit == OnExit::Hide ? QStringLiteral(", hidden on leaving")
                                                       : QStringLiteral(", unloaded on leaving");
            break;
        }
        lines << line;
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
