#pragma once

#include <vector>

#include "platform/windowlist.h"

class FormManager;

// Every exercise window of the program, menu by menu in the order of the
// menus' buttons.
const std::vector<WindowRow>& exercises();

// Adds every registered window of the program to `forms` with its way back.
// A map that does not fit together (a button that opens nothing, a row that
// names a menu or button that is not there) is reported at once.
void addAllWindows(FormManager& forms);

// Sets up what every window relies on: the artwork handed to the picture
// library, the fonts, the look of the controls and the program's icon. Call
// once, after the application object is made.
void setUpProgram();
