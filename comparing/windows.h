#pragma once

#include <span>

#include "platform/formmanager.h"

// Comparing and ordering: the windows of this folder.
std::span<const WindowEntry> comparingWindows();
