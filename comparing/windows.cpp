#include "comparing/windows.h"

#include "platform/form.h"

std::span<const WindowEntry> comparingWindows() { return {}; }
