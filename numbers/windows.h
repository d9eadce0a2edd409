#pragma once

#include <span>

#include "platform/formmanager.h"

// Numbers and patterns: the windows of this folder.
std::span<const WindowEntry> numberWindows();
