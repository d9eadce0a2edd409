#pragma once

#include <span>

#include "platform/formmanager.h"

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

std::span<const MenuLink> menuLinks();
std::span<const WayBackLink> wayBackLinks();
