#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class FormManager;

// While a menu waits for the child, the windows it opens are made ahead, so
// that the one the child picks shows at once. The protocol has three steps,
// each with one verb wherever it is taken:
//
//   make  FormManager::makeAhead(window) makes a window that is not loaded,
//         sized at the program's scale; Form::makeAhead() lays it out, draws
//         its texts once off the screen so their faces and characters are
//         ready, and starts its pictures with pictures::makeAhead(), painted
//         on idle worker threads.
//   keep  Showing a window made ahead (FormManager::show) keeps what was made
//         for it (Form::keepAhead(), pictures::keepAhead()).
//   drop  FormManager::dropAhead() drops the windows made ahead and not
//         shown, and every picture painted ahead and not kept.
//
// PaintAhead drives the protocol for one FormManager: a while after a window
// is shown, it drops what was made for the windows not picked and, when the
// window is a menu, makes the menu's windows one per turn of the event loop
// until the menu is left. It belongs to the FormManager's screen, so it
// goes, with every step still waiting, when the FormManager does.
class PaintAhead : public QObject {
    Q_OBJECT
public:
    explicit PaintAhead(FormManager& forms);

    // Whether a menu is still making its windows ahead.
    bool working() const { return !m_waiting.isEmpty(); }

    // How long after a window is shown the protocol steps in, in
    // milliseconds: the window is painted first, undisturbed, and a child
    // looks at a menu far longer than this before picking a window.
    static constexpr int kAfterShown = 150;

private:
    void windowShown(const QString& window);
    void settle(const QString& window);
    void makeNext();

    FormManager& m_forms;
    QString m_menu;           // the menu whose windows are being made
    QStringList m_waiting;    // its windows not made yet
};
