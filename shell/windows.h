#pragma once

#include <vector>

#include "platform/formmanager.h"

// Every exercise window of the program, by name, in menu order of their
// subsystems: the calculation drills, numbers and patterns, comparing and
// ordering, word problems and the chart.
const std::vector<WindowEntry>& exercises();

// Adds every window of the program to `forms` (the menus and the exercises)
// with the way back of each from the navigation map.
void addAllWindows(FormManager& forms);

// Sets up what every window relies on: the artwork handed to the picture
// library, the fonts, the look of the controls and the program's icon. Call
// once, after the application object is made.
void setUpProgram();
