#pragma once

#include <QStringList>
#include <deque>
#include <span>
#include <vector>

#include "platform/layout.h"
#include "platform/windowlist.h"

// A menu window: its layout (where its buttons stand and how they look) and
// its own "退出" button. Which window each other button opens, and the
// button's caption, come from the rows the windows register.
struct MenuWindow {
    FormRow form;
    std::span<const ControlRow> layout;
    const char* exit;
    // Where the toggle of reading aloud stands, in twips; only the main menu
    // has one.
    struct Place {
        int left = -1;
        int top = -1;
    } readAloudToggle = {};
};

// The program's map: where each menu button leads, and where each window's
// "退出" leads back to. A menu hides itself and shows the target.
struct MenuLink {
    enum class Action { Open, Back, End };
    const char* menu;
    const char* button;
    const char* caption;
    Action action;
    const char* target;  // Open: the window shown; Back: the menu returned to
};

// The way back of a window: hide or unload it, then show `backTo`.
struct WayBackLink {
    const char* window;
    OnExit onExit;
    const char* backTo;
};

// The map worked out from the windows' rows and the menus' layouts, with
// what does not fit together: a row whose menu does not exist, a menu button
// that opens no window, a name used twice.
//
// A row may name a button its menu's layout does not have yet: the menu then
// gets that button in the place of its "退出", in the look of the button
// above it, and the "退出" and the menu's lower edge move down a step.
//
// The menus that grew hold their layouts in `layouts`; a copy would leave
// them pointing into the original, so a map is only ever moved.
struct NavigationMap {
    NavigationMap() = default;
    NavigationMap(const NavigationMap&) = delete;
    NavigationMap& operator=(const NavigationMap&) = delete;
    NavigationMap(NavigationMap&&) = default;
    NavigationMap& operator=(NavigationMap&&) = default;

    std::vector<MenuWindow> menus;      // as shown, with the buttons added
    std::deque<std::vector<ControlRow>> layouts;  // the layouts of the menus that grew
    std::vector<MenuLink> links;        // menu by menu, in layout order
    std::vector<WayBackLink> wayBack;
    std::vector<WindowRow> exercises;   // the windows the menus open that are not menus
    QStringList problems;
};
NavigationMap makeNavigationMap(std::span<const WindowRow> rows, std::span<const MenuWindow> menus);

// The program's own map, from every registered window and the program's menus.
const NavigationMap& navigationMap();
std::span<const MenuLink> menuLinks();
std::span<const WayBackLink> wayBackLinks();
// The map as a readable table, one line a link.
QString describeNavigation(const NavigationMap& map);
