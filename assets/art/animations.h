#pragma once

#include "platform/controls.h"

// The start screen's animations, painted frame by frame in design pixels:
// the program shows them at its windows' scale from these painters, and
// tools/make_animations writes them as hulu.gif and leaf1.gif.
namespace art {

const FramePainter& swingingGourd();   // hulu.gif
const FramePainter& fallingLeaves();   // leaf1.gif

}  // namespace art
