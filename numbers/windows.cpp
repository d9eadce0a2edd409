#include "numbers/windows.h"

#include "platform/form.h"

std::span<const WindowEntry> numberWindows() { return {}; }
