/*
 * Gathers the program's windows from the four subsystems' lists. addAllWindows adds the menus,
 * then each exercise, then each way back from the navigation map; setUpProgram installs the four
 * artwork groups, then does the application set-up.
 */
#include "shell/windows.h"

#include "assets/art/art.h"
#include "comparing/windows.h"
#include "drills/windows.h"
#include "numbers/windows.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/pictures.h"
#include "shell/menus.h"
#include "shell/navigation.h"
#include "wordproblems/windows.h"

const std::vector<WindowEntry>& exercises() {
    // The list is built once, on the first call, in the order drills, numbers, comparing, word
    // problems; every later call returns the same list.
    static const std::vector<WindowEntry> all = [] {
        std::vector<WindowEntry> v;
        for (auto group : {drillWindows(), numberWindows(), comparingWindows(), wordProblemWindows()})
            v.insert(v.end(), group.begin(), group.end());
        return v;
    }();
    return all;
}

void addAllWindows(FormManager& forms) {
    addMenus(forms);
    for (const WindowEntry& e : exercises())
        forms.add(e.name, e.make);
    for (const WayBackLink& link : wayBackLinks())
        forms.setWayBack(link.window, link.onExit, link.backTo);
}

void setUpProgram() {
    for (auto group : {art::artworks(), art::numberArtworks(), art::comparingArtworks(), art::wordProblemArtworks()})
        pictures::install(group);
    setUpApplication();
}
