#pragma once

#include <QSize>

// The extent of every window's design size in pixels: the widest window's
// width and the tallest window's height. The program fits this to the screen
// at start, without making every window to measure it; a test measures the
// windows and keeps it true.
inline constexpr QSize kLargestWindow{639, 480};
