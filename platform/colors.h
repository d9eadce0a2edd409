#pragma once

#include <QColor>
#include <cstdint>

// Colours are written as the layouts store them: &H00BBGGRR& is a plain colour
// (blue, green and red bytes), &H800000nn& the desktop's system colour nn.
namespace colors {

// Marks a layout colour that is not set; the control keeps its own default.
inline constexpr std::uint32_t Unset = 0xFFFFFFFFu;

QColor fromStored(std::uint32_t stored);

}  // namespace colors
