#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <memory>

class Form;

// Shows, hides, unloads and ends the program's forms, by name. A form is made
// (loaded) the first time it is shown and kept until it is unloaded.
class FormManager {
public:
    using Factory = std::function<std::unique_ptr<Form>()>;

    ~FormManager();
    void add(const QString& name, Factory factory);
    bool knows(const QString& name) const { return m_factories.contains(name); }

    // Loads the form if needed, makes it visible and runs its Activate.
    Form* show(const QString& name);
    void hide(const QString& name);
    // Discards the form and all its state; the next show makes it afresh.
    void unload(const QString& name);
    // Closes every window and ends the program.
    void end();
    bool isEnding() const { return m_ending; }

    Form* find(const QString& name) const;
    bool isLoaded(const QString& name) const { return m_loaded.contains(name); }
    // The names of the visible forms.
    QStringList visible() const;

private:
    QHash<QString, Factory> m_factories;
    QHash<QString, Form*> m_loaded;
    bool m_ending = false;
    bool m_ended = false;
};
