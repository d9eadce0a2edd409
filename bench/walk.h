#pragma once

#include <QString>
#include <vector>

class Form;
class FormManager;
class PaintAhead;

// One way into a window: a button of the menu that opens it.
struct Opening {
    QString menu;
    QString button;
    QString target;
};

#include <QSize>

// Makes the offscreen platform's screen `size`; 3840x2160, the default, is
// large enough that no window is made smaller to fit it at any scale
// measured. Call before the application object is made.
void useOffscreenScreen(QSize size = QSize(3840, 2160));

// The scale a benchmark's argument names: a number, or "fit:WxH", the scale
// the program fits its windows to on a screen of W by H pixels; "full"
// (kFullScreen) is full screen on the offscreen screen.
double namedScale(const QString& name);
inline constexpr double kFullScreen = 0;

// Every window of the program that a menu opens, the sub-menus first, in the
// order of the navigation map; windows not built yet are left out.
std::vector<Opening> openings(const FormManager& forms);

// Goes through the program's windows as a child does, from the start screen
// on: a click on a menu button opens a window, its title bar's close leaves
// it. Every window is shown at `scale` times its design size, or full screen
// for kFullScreen.
class Walk {
public:
    // Sets the program's scale to `scale` and shows the start screen.
    Walk(FormManager& forms, double scale);

    // Clicks the opening's button and paints the window it opens. The menu
    // must be the window shown.
    Form* open(const Opening& opening);
    // Leaves the window shown through its title bar, back to its menu.
    void leave();
    // Looks at the menu shown as a child does before picking a window: long
    // enough for the menu to have painted ahead what its windows show.
    void look() const;
    // From wherever it is, goes back to the main menu and on to `menu`.
    void reach(const QString& menu);

    const QString& shown() const { return m_shown; }
    // Windows shown so far, each opening and each leaving counted.
    long switches() const { return m_switches; }

private:
    Form* paint(const QString& name);
    static void deleteUnloaded();

    FormManager& m_forms;
    PaintAhead* m_ahead = nullptr;  // belongs to the forms
    double m_scale;
    QString m_shown;
    long m_switches = 0;
};
