#pragma once

#include <span>

#include "platform/formmanager.h"

// Word problems and the class-size chart: the windows of this folder.
std::span<const WindowEntry> wordProblemWindows();
