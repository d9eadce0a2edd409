#pragma once

class FormManager;

// Has every menu, once shown, paint the large pictures of the windows it
// opens on a worker thread while it waits for the child, at the scale the
// windows will open at, and make those windows ahead (FormManager::makeAhead)
// one by one, so that the window a child picks shows at once.
void paintAheadFromMenus(FormManager& forms);
// Whether a menu is still making its windows ahead.
bool workingAhead();

// How long after a menu is shown it starts painting ahead, in milliseconds.
inline constexpr int kAfterMenuShown = 150;
