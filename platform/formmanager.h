#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <map>
#include <memory>

#include "platform/screenfit.h"

class Form;

// How a window takes its leave: hidden windows keep their state between
// visits, unloaded ones lose it.
enum class OnExit { Hide, Unload };

// Shows, hides, unloads and ends the program's forms, by name. A form is made
// (loaded) the first time it is shown and kept until it is unloaded.
class FormManager {
public:
    using Factory = std::function<std::unique_ptr<Form>()>;
    struct WayBack {
        OnExit onExit = OnExit::Unload;
        QString backTo;  // the window shown after leaving
    };

    FormManager();
    ~FormManager();
    void add(const QString& name, Factory factory);
    bool knows(const QString& name) const { return m_factories.contains(name); }

    // Where a window's "退出" leads: hide or unload it, then show `backTo`.
    void setWayBack(const QString& window, OnExit onExit, const QString& backTo);
    const WayBack* wayBack(const QString& window) const;
    // Takes the window's way back. A window without one is a programming
    // error, stopped at once where names are checked.
    void goBack(const QString& window);

    // Loads the form if needed, makes it visible and runs its Activate. A
    // name that names no window is a programming error, reported at once.
    Form* show(const QString& name);
    // Makes a window that is not loaded ahead of its showing, while the
    // program waits for the child (the protocol is in shell/paintahead.h):
    // sized at the program's scale, laid out, and with its texts' fonts and
    // characters ready at that size. It is not loaded yet (find() does not
    // see it, its Load has not run); show() takes it instead of making the
    // window then, and keeps what was made for it.
    void makeAhead(const QString& name);
    // Drops the windows made ahead and not shown, and the pictures painted
    // ahead and not kept.
    void dropAhead();
    bool isMadeAhead(const QString& name) const { return m_ahead.count(name) > 0; }
    void hide(const QString& name);
    // Discards the form and all its state; the next show makes it afresh.
    void unload(const QString& name);
    // Closes every window and ends the program.
    void end();
    bool isEnding() const { return m_ending; }

    Form* find(const QString& name) const;
    bool isLoaded(const QString& name) const { return m_loaded.count(name) > 0; }
    // The names of the visible forms.
    QStringList visible() const;

    // The program's one scale and full screen, which every shown form takes.
    ScreenFit& screen() { return m_screen; }

private:
    QHash<QString, Factory> m_factories;
    QHash<QString, WayBack> m_wayBack;
    std::unique_ptr<Form> make(const QString& name);

    std::map<QString, std::unique_ptr<Form>> m_loaded;
    std::map<QString, std::unique_ptr<Form>> m_ahead;
    bool m_ending = false;
    bool m_ended = false;
    ScreenFit m_screen;
};
