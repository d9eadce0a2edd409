/*
 * Maps each comparing window's name to the function that makes it; comparingWindows hands out this
 * fixed table as a span, in the listed order.
 */
#include "comparing/windows.h"

#include "comparing/choosing.h"
#include "comparing/questionwindows.h"
#include "platform/form.h"

namespace {

constexpr WindowEntry kWindows[] = {
    {"compare", &makeCompare},
    {"comp3", &makeComp3},
    {"contrast", &makeContrast},
    {"comp5", &makeComp5},
    {"comp6", &makeComp6},
    {"paixu", &makePaixu},
    {"findnum", &makeFindnum},
    {"comp4", &makeComp4},
};

}  // namespace

std::span<const WindowEntry> comparingWindows() { return kWindows; }
