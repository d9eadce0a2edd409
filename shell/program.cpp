/*
 * Builds the program from the navigation map: addAllWindows reports each problem the map found,
 * adds every registered window, then sets each window's way back. setUpProgram installs the four
 * artwork groups, then does the application set-up.
 */
#include "shell/program.h"

#include "assets/art/art.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/formmanager.h"
#include "platform/pictures.h"
#include "platform/services.h"
#include "shell/navigation.h"

const std::vector<WindowRow>& exercises() { return navigationMap().exercises; }

void addAllWindows(FormManager& forms) {
    const NavigationMap& map = navigationMap();
    // Each mismatch the map found (a row with no menu, a button that opens nothing, a name used
    // twice) is reported by name before any window is added.
    for (const QString& problem : map.problems)
        reportBadName(problem.toUtf8());
    for (const WindowRow& row : registeredWindows())
        forms.add(QString::fromUtf8(row.name), row.make);
    for (const WayBackLink& link : map.wayBack)
        forms.setWayBack(link.window, link.onExit, link.backTo);
}

void setUpProgram() {
    for (auto group : {art::artworks(), art::numberArtworks(), art::comparingArtworks(), art::wordProblemArtworks()})
        pictures::install(group);
    setUpApplication();
}
