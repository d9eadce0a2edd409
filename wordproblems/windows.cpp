#include "wordproblems/windows.h"

#include "platform/form.h"

std::span<const WindowEntry> wordProblemWindows() { return {}; }
