#pragma once

#include <span>

struct MenuWindow;

// The main menu and the nine sub-menus, each with its layout and its "退出".
// The start screen and the menus register themselves as windows.
std::span<const MenuWindow> menuWindows();
