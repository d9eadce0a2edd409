#pragma once

#include <initializer_list>
#include <memory>
#include <span>

#include "platform/formmanager.h"

// One window of the program, as its own file registers it: its name, how it
// is made, the menu button that opens it and its way back. The menus'
// buttons, the list of windows and the navigation map are all worked out
// from these rows, so a new window is its own file and one row.
struct WindowRow {
    const char* name;
    std::unique_ptr<Form> (*make)();
    // The menu whose button opens the window, that button's control name and
    // its caption; none for the start screen and the main menu.
    const char* menu = nullptr;
    const char* button = nullptr;
    const char* caption = nullptr;
    // Leaving hides the window (it keeps its state for the next visit) or
    // unloads it, and shows `menu` again.
    OnExit onExit = OnExit::Unload;
};

// Registers a file's windows when the program starts; a window's file holds
//     const WindowRegistration kWindows{{.name = "math", .make = ..., ...}};
// at namespace level.
struct WindowRegistration {
    WindowRegistration(std::initializer_list<WindowRow> rows);
};

// Every registered window, in no particular order.
std::span<const WindowRow> registeredWindows();

// The factory of a window class made without arguments.
template <class F>
std::unique_ptr<Form> makeForm() {
    return std::make_unique<F>();
}
