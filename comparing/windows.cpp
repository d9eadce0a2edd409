#include "comparing/windows.h"

#include "comparing/questionwindows.h"
#include "platform/form.h"

namespace {

constexpr WindowEntry kWindows[] = {
    {"paixu", &makePaixu},
    {"findnum", &makeFindnum},
    {"comp4", &makeComp4},
};

}  // namespace

std::span<const WindowEntry> comparingWindows() { return kWindows; }
