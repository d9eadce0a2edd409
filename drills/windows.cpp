/*
 * Lists the drill windows by name with the function that makes each, and hands them out as a span
 * over a fixed table.
 */
#include "drills/windows.h"

#include "drills/fruitgroups.h"
#include "drills/math.h"
#include "drills/sharingwindows.h"
#include "drills/timestables.h"
#include "platform/form.h"

namespace {

// drillWindows yields these entries in this order.
constexpr WindowEntry kWindows[] = {
    {"math", &makeMath},
    {"multiply", &makeMultiply},
    {"chufa", &makeChufa},
    {"multiply2", &makeMultiply2},
    {"devide2", &makeDevide2},
    {"divide1", &makeDivide1},
    {"divide3", &makeDivide3},
};

}  // namespace

std::span<const WindowEntry> drillWindows() { return kWindows; }
