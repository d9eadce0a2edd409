#pragma once

class QStyle;

// The one look of the program's controls on every desktop: the Fusion style,
// with option and check box indicators that grow with their text when a
// window is scaled, and graphical buttons that show their stored colour flat,
// as the layouts were made for, rather than washed out by a gradient.
QStyle* makeProgramStyle();

// Marks a button as graphical: its face is its stored background colour.
inline constexpr const char* kGraphicalProperty = "graphical";
