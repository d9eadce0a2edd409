#pragma once

#include <QString>

// Why no window can be shown, in one line for the console; empty when one
// can: a display is there and answers, or a platform without one was chosen
// (as tests and tools choose the offscreen one). Call before the application
// object is made, which would abort the program on a display it cannot reach.
QString displayProblem();
