#pragma once

#include <QString>
#include <vector>

class Form;
class FormManager;

// One way into a window: a button of the menu that opens it.
struct Opening {
    QString menu;
    QString button;
    QString target;
};

// Every window of the program that a menu opens, the sub-menus first, in the
// order of the navigation map; windows not built yet are left out.
std::vector<Opening> openings(const FormManager& forms);

// Goes through the program's windows as a child does, from the start screen
// on: a click on a menu button opens a window, its title bar's close leaves
// it. Every window is shown at `scale` times its design size.
class Walk {
public:
    Walk(FormManager& forms, double scale);

    // Clicks the opening's button and paints the window it opens. The menu
    // must be the window shown.
    Form* open(const Opening& opening);
    // Leaves the window shown through its title bar, back to its menu.
    void leave();
    // From wherever it is, goes back to the main menu and on to `menu`.
    void reach(const QString& menu);

    const QString& shown() const { return m_shown; }
    // Windows shown so far, each opening and each leaving counted.
    long switches() const { return m_switches; }

private:
    Form* paint(const QString& name);
    static void deleteUnloaded();

    FormManager& m_forms;
    double m_scale;
    QString m_shown;
    long m_switches = 0;
};
