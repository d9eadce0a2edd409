#include "platform/windowlist.h"

#include <vector>

#include "platform/form.h"

namespace {

// Made on first use, so that registrations from every file find it whatever
// order their files are set up in.
std::vector<WindowRow>& rows() {
    static std::vector<WindowRow> all;
    return all;
}

}  // namespace

WindowRegistration::WindowRegistration(std::initializer_list<WindowRow> added) {
    rows().insert(rows().end(), added.begin(), added.end());
}

std::span<const WindowRow> registeredWindows() { return rows(); }
