#pragma once

#include <span>

#include "platform/formmanager.h"

// The calculation drills: the windows of this folder.
std::span<const WindowEntry> drillWindows();
