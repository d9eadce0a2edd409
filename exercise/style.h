#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/layout.h"

// The look every exercise window shares: one palette, one set of faces and
// the rows that nearly every window has, so a window's layout holds only what
// is its own.

// Colours as the layouts store them: &H00BBGGRR&, or &H800000nn& for the
// desktop's system colour nn.
namespace palette {
inline constexpr std::uint32_t Black = 0x00000000;
inline constexpr std::uint32_t White = 0x00FFFFFF;
inline constexpr std::uint32_t Red = 0x000000FF;
inline constexpr std::uint32_t Green = 0x0000FF00;
inline constexpr std::uint32_t DarkGreen = 0x00008000;
inline constexpr std::uint32_t Blue = 0x00FF0000;
inline constexpr std::uint32_t MidBlue = 0x00FF8080;
inline constexpr std::uint32_t Cyan = 0x00FFFF00;
inline constexpr std::uint32_t Yellow = 0x0000FFFF;
inline constexpr std::uint32_t Magenta = 0x00FF00FF;
inline constexpr std::uint32_t Olive = 0x00008080;
inline constexpr std::uint32_t Orange = 0x0080C0FF;
inline constexpr std::uint32_t LightGrey = 0x00E0E0E0;
inline constexpr std::uint32_t Silver = 0x00C0C0C0;
inline constexpr std::uint32_t Purple = 0x00C000C0;
inline constexpr std::uint32_t LeafGreen = 0x0000C000;
inline constexpr std::uint32_t DeepGreen = 0x00004000;
inline constexpr std::uint32_t DarkYellow = 0x0000C0C0;
inline constexpr std::uint32_t DeepOrange = 0x000080FF;  // stronger than the light `Orange`
// The pale tints of buttons, answer boxes and cards.
inline constexpr std::uint32_t LightRed = 0x00C0C0FF;
inline constexpr std::uint32_t Peach = 0x00C0E0FF;
inline constexpr std::uint32_t LightYellow = 0x00C0FFFF;
inline constexpr std::uint32_t LightGreen = 0x00C0FFC0;
inline constexpr std::uint32_t LightCyan = 0x00FFFFC0;
inline constexpr std::uint32_t LightBlue = 0x00FFC0C0;
inline constexpr std::uint32_t Pink = 0x00FFC0FF;
// System colours.
inline constexpr std::uint32_t ScrollBar = 0x80000000;
inline constexpr std::uint32_t Desktop = 0x80000001;
inline constexpr std::uint32_t Menu = 0x80000004;
inline constexpr std::uint32_t Window = 0x80000005;
inline constexpr std::uint32_t WindowFrame = 0x80000006;
inline constexpr std::uint32_t WindowText = 0x80000008;
inline constexpr std::uint32_t CaptionText = 0x80000009;  // white in the standard schemes
inline constexpr std::uint32_t ActiveBorder = 0x8000000A;
inline constexpr std::uint32_t HighlightText = 0x8000000E;
inline constexpr std::uint32_t ButtonFace = 0x8000000F;
inline constexpr std::uint32_t InactiveCaptionText = 0x80000013;
inline constexpr std::uint32_t Tooltip = 0x80000018;
}  // namespace palette

// The faces of the layouts, bold unless said otherwise.
namespace typeface {
inline constexpr FontSpec Song10{"华文中宋", 10.5, true};
inline constexpr FontSpec Song12{"华文中宋", 12, true};
inline constexpr FontSpec Song14{"华文中宋", 14.25, true};
inline constexpr FontSpec Song15{"华文中宋", 15, true};
inline constexpr FontSpec Song16{"华文中宋", 15.75, true};
inline constexpr FontSpec Song18{"华文中宋", 18, true};
inline constexpr FontSpec Song20{"华文中宋", 20.25, true};
inline constexpr FontSpec Song22{"华文中宋", 21.75, true};
inline constexpr FontSpec Song24{"华文中宋", 24, true};
inline constexpr FontSpec Song26{"华文中宋", 26.25, true};
inline constexpr FontSpec Sans8{"MS Sans Serif", 8.25, true};
inline constexpr FontSpec Sans14{"MS Sans Serif", 13.5, true};
inline constexpr FontSpec Sans18{"MS Sans Serif", 18, true};
inline constexpr FontSpec Sans24{"MS Sans Serif", 24, true};
// The plain face of the controls that name none.
inline constexpr FontSpec SansPlain8{"MS Sans Serif", 8.25, false};
}  // namespace typeface

// Rows that nearly every exercise window has.
namespace rows {

// The feedback label: red, transparent, centred, "华文中宋" 18 bold unless the
// window says otherwise.
constexpr ControlRow feedbackLabel(const char* name, int left, int top, int width, int height,
                                   FontSpec font = typeface::Song18) {
    return {.name = name, .kind = Kind::Label, .left = left, .top = top, .width = width, .height = height,
            .font = font, .fore = palette::Red, .style = style::Transparent | style::Center};
}

// A standard command button ("下一题", "退出", "帮助").
constexpr ControlRow commandButton(const char* name, const char* caption, int left, int top, int width, int height,
                                   FontSpec font = typeface::Song12) {
    return {.name = name, .kind = Kind::Button, .caption = caption, .left = left, .top = top, .width = width,
            .height = height, .font = font};
}

// A button that shows its stored colour ("graphical").
constexpr ControlRow graphicalButton(const char* name, const char* caption, int left, int top, int width, int height,
                                     std::uint32_t back, FontSpec font = typeface::Song14) {
    return {.name = name, .kind = Kind::Button, .caption = caption, .left = left, .top = top, .width = width,
            .height = height, .font = font, .back = back, .style = style::Graphical};
}

// A label used as a button, centred on its own background colour.
constexpr ControlRow labelButton(const char* name, const char* caption, int left, int top, int width, int height,
                                 std::uint32_t back = palette::ButtonFace, FontSpec font = typeface::Song12) {
    return {.name = name, .kind = Kind::Label, .caption = caption, .left = left, .top = top, .width = width,
            .height = height, .font = font, .back = back, .style = style::Center | style::Clickable};
}

// A single-line answer box, its text centred: large bold blue digits on the
// standard white unless the window says otherwise.
constexpr ControlRow answerBox(const char* name, int left, int top, int width, int height,
                               FontSpec font = typeface::Sans24, std::uint32_t fore = palette::Blue,
                               std::uint32_t back = colors::Unset) {
    return {.name = name, .kind = Kind::TextBox, .left = left, .top = top, .width = width, .height = height,
            .font = font, .fore = fore, .back = back, .style = style::Center};
}

// Where the "下一题", "帮助" and "退出" buttons stand and what they are
// called: three equal command buttons, each `step` twips below the one before
// it, or to its right when `across`.
struct ButtonTrio {
    int left = 0, top = 0, width = 0, height = 0;
    int step = 0;
    bool across = false;
    const char* next = "Command1";
    const char* help = "Command3";
    const char* exit = "Command2";
};

constexpr std::array<ControlRow, 3> buttonTrio(const ButtonTrio& at) {
    const int dx = at.across ? at.step : 0;
    const int dy = at.across ? 0 : at.step;
    return {commandButton(at.next, "下一题", at.left, at.top, at.width, at.height),
            commandButton(at.help, "帮助", at.left + dx, at.top + dy, at.width, at.height),
            commandButton(at.exit, "退出", at.left + 2 * dx, at.top + 2 * dy, at.width, at.height)};
}

// One layout table made of several runs of rows, in order.
template <std::size_t... N>
constexpr auto joined(const std::array<ControlRow, N>&... parts) {
    std::array<ControlRow, (N + ...)> all{};
    std::size_t at = 0;
    ((std::copy(parts.begin(), parts.end(), all.begin() + at), at += N), ...);
    return all;
}

// The same, the first run written out in place.
template <std::size_t First, std::size_t... N>
constexpr auto joined(const ControlRow (&first)[First], const std::array<ControlRow, N>&... rest) {
    return joined(std::to_array(first), rest...);
}

// The hidden sound player.
constexpr ControlRow soundPlayer(const char* name = "mciwave") { return {.name = name, .kind = Kind::Sound}; }

}  // namespace rows
