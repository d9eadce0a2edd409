#pragma once

#include <span>

// Where each menu button leads. A menu hides itself and shows the target;
// a sub-menu's "退出" leads back to the main menu.
struct MenuLink {
    enum class Action { Open, Back, End };
    const char* menu;
    const char* button;
    const char* caption;
    Action action;
    const char* target;  // Open: the window shown; Back: the menu returned to
};

std::span<const MenuLink> menuLinks();
