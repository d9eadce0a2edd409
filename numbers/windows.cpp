/*
 * Pairs each number-and-pattern window's name with the function that makes it; numberWindows hands
 * out a view of that fixed table.
 */
#include "numbers/windows.h"

#include "numbers/numberwindows.h"
#include "platform/form.h"

namespace {

constexpr WindowEntry kWindows[] = {
    {"countnum", &makeCountnum},   {"count2", &makeCount2}, {"digit2", &makeDigit2}, {"abacus", &makeAbacus},
    {"neighbour", &makeNeighbour}, {"tianshu", &makeTianshu}, {"rule2", &makeRule2}, {"rule", &makeRule},
};

}  // namespace

std::span<const WindowEntry> numberWindows() { return kWindows; }
