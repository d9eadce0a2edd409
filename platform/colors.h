#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>

// Colours are written as the layouts store them: &H00BBGGRR& is a plain colour
// (blue, green and red bytes), &H800000nn& the desktop's system colour nn.
namespace colors {

// Marks a layout colour that is not set; the control keeps its own default.
inline constexpr std::uint32_t Unset = 0xFFFFFFFFu;

QColor fromStored(std::uint32_t stored);

// A palette of the same colours as `palette` that is the same object for
// every palette of those colours. The style keeps its pictures of a control
// by the palette it is drawn with; controls drawn with the shared one reuse
// those pictures instead of adding new ones each time a window is made.
const QPalette& shared(const QPalette& palette);

}  // namespace colors
