#pragma once

// Sets up what every window relies on: the fonts, the look of the controls
// and the program's icon. Call once, after the application object is made.
void setUpApplication();

// True when a window can be shown: a display is there, or a platform was
// chosen explicitly (as tests and tools choose the offscreen one).
bool displayAvailable();
