#pragma once

#include <span>

struct MenuWindow;

// The main menu and the nine sub-menus, each with its layout and its "退出".
// Which window each button opens comes from the windows' own rows.
std::span<const MenuWindow> menuWindows();
