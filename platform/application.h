#pragma once

// Sets up what every window relies on: the fonts, the look of the controls
// and the program's icon. Call once, after the application object is made.
void setUpApplication();
