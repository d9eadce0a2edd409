#pragma once

#include <cstdint>

#include "platform/colors.h"
#include "platform/fonts.h"

// A window's layout is a table of these rows, one per control, in twips,
// with the controls' own names.
enum class Kind {
    Label,       // text; transparent or opaque; may be clicked like a button
    Button,      // command button; standard, or graphical showing its colour
    TextBox,     // single-line text box with a key handler
    Option,      // option button, grouped with the others of its container
    Frame,       // frame with a caption, the container of option buttons
    PictureBox,  // drawing surface
    Image,       // shows one picture of the library at its own size
    Animation,   // plays an animated picture file
    Sound,       // the hidden sound player
    Timer,       // ticks every `interval` milliseconds
    Chart,       // bar chart, one bar for each value it is given
};

namespace style {
enum : unsigned {
    Transparent = 1u << 0,   // label without a background of its own
    Center = 1u << 1,        // text centred (labels, text boxes)
    Right = 1u << 2,         // text right-aligned
    WordWrap = 1u << 3,      // label text wraps onto further lines
    Graphical = 1u << 4,     // button shows its background colour
    Hidden = 1u << 5,        // not visible when loaded
    Border = 1u << 6,        // thin single border
    Clickable = 1u << 7,     // label or picture used as a button
    NoBorder = 1u << 8,      // picture box or text box without a border
    SolidFill = 1u << 9,     // drawing surface: shapes are filled with the fill colour
    Outlined = 1u << 10,     // label, frame: text ringed with a thin outline that stands out against its colour
};
}

struct ControlRow {
    const char* name;
    Kind kind;
    const char* caption = "";
    int left = 0, top = 0, width = 0, height = 0;
    FontSpec font = {};
    std::uint32_t fore = colors::Unset;
    std::uint32_t back = colors::Unset;
    std::uint32_t fill = colors::Unset;  // drawing surfaces: the fill colour
    unsigned style = 0;
    const char* in = nullptr;        // container control; the form when empty
    const char* picture = nullptr;   // picture library name (images, backgrounds)
    const char* dragIcon = nullptr;  // pointer shown while this control is dragged
    int interval = 0;                // timers, in milliseconds
};

// The form itself: its name, caption and client area in twips. Its font is
// taken by every control that names none and by its own drawing; its fore and
// fill colours and its style (SolidFill) are its drawing state.
struct FormRow {
    const char* name;
    const char* caption;
    int width, height;
    std::uint32_t back = colors::Unset;
    const char* picture = nullptr;   // background picture, from the top-left corner
    FontSpec font = fonts::kDefault;
    std::uint32_t fore = colors::Unset;
    std::uint32_t fill = colors::Unset;
    unsigned style = 0;
};
