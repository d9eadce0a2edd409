/*
 * Holds the fixed layouts of the main menu and its nine sub-menus and hands them out through
 * menuWindows. Every layout is a constant array of rows built by button and exitButton, so all
 * menu buttons share one typeface and bold weight, and a button turns graphical only when it is
 * given a colour of its own. Buttons that open windows get no caption here: the navigation map
 * fills them in from the rows of the windows they open. The map may also add a button that a row
 * names but the layout lacks.
 */
#include "shell/menulayouts.h"

#include "exercise/style.h"
#include "shell/navigation.h"

namespace {

// Means no colour of its own; button compares back against it to choose style 0, a standard
// button, or Graphical.
constexpr std::uint32_t kStandard = colors::Unset;

// A menu button; its caption comes from the row of the window it opens.
constexpr ControlRow button(const char* name, int left, int top, int width, int height, double size,
                            std::uint32_t back = kStandard, const char* caption = "") {
    // The style follows the colour: the main menu's Command1, given 0x00FFC0C0, gets Graphical,
    // while formula's buttons keep the default and get 0.
    return {.name = name,
            .kind = Kind::Button,
            .caption = caption,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .font = {typeface::Song14.face, size, true},
            .back = back,
            .style = back == kStandard ? 0u : unsigned(style::Graphical)};
}

// A menu's own "退出".
constexpr ControlRow exitButton(const char* name, int left, int top, int width, int height, double size,
                                std::uint32_t back = kStandard) {
    // Exit links take their caption from this row, and menus set captions only for buttons that
    // open windows, so the layout is where "退出" is written.
    return button(name, left, top, width, height, size, back, "退出");
}

// The main menu is a grid of equal buttons: lefts 360, 2280 and 4200, and tops from 1080 to 3600
// in steps of 840.
constexpr int kMainW = 1335, kMainH = 495;
constexpr double kMainFont = 14.25;
// Image1 is not a button, so the navigation map makes no link for it.
constexpr ControlRow kMathmainLayout[] = {
    button("Command1", 360, 1080, kMainW, kMainH, kMainFont, 0x00FFC0C0),
    button("Command2", 2280, 1080, kMainW, kMainH, kMainFont, 0x00FFC0FF),
    button("Command14", 4200, 1080, kMainW, kMainH, kMainFont, 0x00FFFFC0),
    button("Command12", 360, 1920, kMainW, kMainH, kMainFont, 0x00C0FFC0),
    button("Command5", 2280, 1920, kMainW, kMainH, kMainFont, 0x00C0FFFF),
    button("Command3", 4200, 1920, kMainW, kMainH, kMainFont, 0x00FFC0C0),
    button("Command11", 360, 2760, kMainW, kMainH, kMainFont, 0x00FFFFC0),
    button("Command4", 2280, 2760, kMainW, kMainH, kMainFont, 0x00C0E0FF),
    button("Command13", 4200, 2760, kMainW, kMainH, kMainFont, 0x00C0FFFF),
    button("Command9", 360, 3600, kMainW, kMainH, kMainFont, 0x00C0E0FF),
    button("Command6", 2280, 3600, kMainW, kMainH, kMainFont, 0x00C0FFC0),
    exitButton("Command7", 4200, 3600, kMainW, kMainH, kMainFont, 0x00E0E0E0),
    {.name = "Image1", .kind = Kind::Image, .left = 240, .top = 120, .width = 900, .height = 750,
     .picture = "leaf.purple"},
};

constexpr ControlRow kFormulaLayout[] = {
    button("Command1", 360, 360, 1695, 495, 14.25),
    button("Command2", 360, 1080, 1695, 495, 14.25),
    button("Command3", 360, 1800, 1695, 495, 14.25),
    exitButton("Command6", 360, 2520, 1695, 495, 14.25),
};
constexpr ControlRow kCompLayout[] = {
    button("Command1", 360, 360, 1815, 495, 15),
    button("Command2", 360, 1200, 1815, 495, 15),
    // Its stored grey does not show on a standard button.
    button("Command3", 360, 2040, 1815, 495, 15),
    exitButton("Command4", 360, 2880, 1815, 495, 15),
};
constexpr ControlRow kCompare2Layout[] = {
    button("Command1", 480, 360, 1335, 495, 14.25),
    button("Command2", 480, 1080, 1335, 495, 14.25),
    button("Command3", 480, 1800, 1335, 495, 14.25),
    exitButton("Command4", 480, 2520, 1335, 495, 14.25),
};
// Command3 alone uses the smaller 14.25 font.
constexpr ControlRow kNumberLayout[] = {
    button("Command1", 480, 240, 1215, 495, 15.75),
    button("Command2", 480, 960, 1215, 495, 15.75),
    button("Command3", 480, 1680, 1215, 495, 14.25),
    exitButton("Command4", 480, 2400, 1215, 495, 15.75),
};
// Two columns of two, with the exit centred beneath at left 1080.
constexpr ControlRow kRule1Layout[] = {
    button("Command1", 360, 360, 1215, 495, 14.25),
    button("Command2", 360, 1080, 1215, 495, 14.25),
    button("Command3", 1800, 360, 1215, 495, 14.25),
    button("Command4", 1800, 1080, 1215, 495, 14.25),
    exitButton("Command5", 1080, 1800, 1215, 495, 14.25),
};
// Shared by surplus and sum1, whose buttons, exit included, are all drawn graphical in this
// colour.
constexpr std::uint32_t kGrey = 0x00E0E0E0;
// The map places an added button by the tops of the buttons, not by their order here, so listing
// Command2 first changes nothing.
constexpr ControlRow kSurplusLayout[] = {
    button("Command2", 360, 480, 1335, 495, 14.25, kGrey),
    button("Command3", 2160, 480, 1335, 495, 14.25, kGrey),
    button("Command1", 360, 1200, 1335, 495, 14.25, kGrey),
    button("Command5", 2160, 1200, 1335, 495, 14.25, kGrey),
    exitButton("Command4", 1200, 1920, 1335, 495, 14.25, kGrey),
};
constexpr ControlRow kSum1Layout[] = {
    button("Command1", 360, 360, 1695, 495, 14.25, kGrey),
    button("Command2", 360, 1320, 1695, 495, 14.25, kGrey),
    exitButton("Command3", 360, 2280, 1695, 495, 14.25, kGrey),
};
constexpr ControlRow kChengchuLayout[] = {
    button("Command1", 360, 360, 1215, 495, 14.25),
    button("Command2", 360, 1080, 1215, 495, 14.25),
    button("Command3", 1920, 360, 1215, 495, 14.25),
    button("Command4", 1920, 1080, 1215, 495, 14.25),
    exitButton("Command5", 1080, 1800, 1215, 495, 14.25),
};
constexpr ControlRow kFoundnumLayout[] = {
    button("Command1", 480, 360, 1215, 495, 14.25),
    button("Command2", 480, 1200, 1215, 495, 14.25),
    exitButton("Command3", 480, 2040, 1215, 495, 14.25),
};

// Every sub-menu uses this one background; the main menu names its own.
constexpr const char* kCloth = "submenu.background";
// Each entry holds the window row (name, caption, width, height, back colour, background), the
// layout, and the name of its exit button. That name must be a button in the layout or the map
// reports a problem. Only the main menu gives a place for the read-aloud toggle.
const MenuWindow kMenus[] = {
    // The main menu's speaker switches reading every question aloud.
    {{"mathmain", "童趣算苑", 5880, 4530, 0x00800000, "mathmain.background"}, kMathmainLayout, "Command7",
     {.left = 5340, .top = 120}},
    {{"formula", "加减乘除", 2370, 3360, kStandard, kCloth}, kFormulaLayout, "Command6"},
    {{"comp", "数的比较", 2550, 3705, 0x80000009, kCloth}, kCompLayout, "Command4"},
    {{"compare2", "多与少?", 2295, 3330, kStandard, kCloth}, kCompare2Layout, "Command4"},
    {{"number", "数的概念", 2250, 3150, kStandard, kCloth}, kNumberLayout, "Command4"},
    {{"rule1", "找规律填数", 3345, 2610, kStandard, kCloth}, kRule1Layout, "Command5"},
    {{"surplus", "剩多少", 3915, 2790, kStandard, kCloth}, kSurplusLayout, "Command4"},
    {{"sum1", "一共有几个?", 2400, 3195, kStandard, kCloth}, kSum1Layout, "Command3"},
    {{"chengchu", "乘除法的概念", 3450, 2580, kStandard, kCloth}, kChengchuLayout, "Command5"},
    {{"foundnum", "找出要求的数", 2115, 2895, kStandard, kCloth}, kFoundnumLayout, "Command3"},
};

}  // namespace

// The array is static, so the span stays valid; makeNavigationMap copies it before adding buttons.
std::span<const MenuWindow> menuWindows() { return kMenus; }
