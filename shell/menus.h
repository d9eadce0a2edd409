#pragma once

class FormManager;

// Adds the start screen, the main menu and the nine sub-menus.
void addMenus(FormManager& forms);
