/*
 * Keeps the program's windows by name. Factories registered with add make a form when show first
 * needs it; m_loaded owns it from then until unload. makeAhead puts forms into m_ahead early,
 * where show adopts them or dropAhead discards them. Every shown form goes through the one
 * ScreenFit. Load runs once per loading, and activate runs on every show. end sets m_ending, which
 * makeAhead and a form's close handling read, then hides the forms and quits.
 */
#include "platform/formmanager.h"

#include <QGuiApplication>

#include "platform/form.h"
#include "platform/pictures.h"
#include "platform/services.h"

FormManager::FormManager() = default;

FormManager::~FormManager() {
    // m_ending is set before any form is destroyed, so code that asks isEnding() while the forms
    // go sees the program ending; forms made ahead go first.
    m_ending = true;
    m_ahead.clear();
    m_loaded.clear();
}

void FormManager::add(const QString& name, Factory factory) {
    m_factories.insert(name, std::move(factory));
}

void FormManager::setWayBack(const QString& window, OnExit onExit, const QString& backTo) {
    // A second call for the same window replaces its earlier way back.
    m_wayBack.insert(window, WayBack{onExit, backTo});
}

const FormManager::WayBack* FormManager::wayBack(const QString& window) const {
    auto it = m_wayBack.constFind(window);
    // The pointer points into m_wayBack and holds only while that hash is unchanged.
    return it == m_wayBack.constEnd() ? nullptr : &*it;
}

void FormManager::goBack(const QString& window) {
    const WayBack* way = wayBack(window);
    if (!way) {
        reportBadName("window " + window.toUtf8() + " has no way back");
        return;
    }
    // Copied before the window goes, so the destination no longer depends on the pointer into
    // m_wayBack.
    const WayBack taken = *way;
    if (taken.onExit == OnExit::Hide)
        hide(window);
    else
        unload(window);
    show(taken.backTo);
}

Form* FormManager::find(const QString& name) const {
    auto it = m_loaded.find(name);
    return it == m_loaded.end() ? nullptr : it->second.get();
}

Form* FormManager::show(const QString& name) {
    // After end, nothing is shown or made again.
    if (m_ended)
        return nullptr;
    Form* form = find(name);
    if (!form) {
        std::unique_ptr<Form> made;
        if (auto ahead = m_ahead.find(name); ahead != m_ahead.end()) {
            made = std::move(ahead->second);
            m_ahead.erase(ahead);
            // The pictures painted for the windows not picked go before this
            // one takes memory for its own pixels.
            made->keepAhead();
            pictures::dropAhead();
        } else {
            made = make(name);
        }
        // Null when the name is unknown or its factory made nothing; make has already reported the
        // unknown name.
        if (!made)
            return nullptr;
        form = made.get();
        // Entered in m_loaded before its load runs, so find and isLoaded already see the form from
        // within that load.
        m_loaded.emplace(name, std::move(made));
        form->load();
    }
    // A form that was only hidden skips load and comes straight here; activate still runs on every
    // show.
    m_screen.show(form);
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        form->raise();
    form->activateWindow();
    form->activate();
    return form;
}

std::unique_ptr<Form> FormManager::make(const QString& name) {
    auto it = m_factories.constFind(name);
    if (it == m_factories.constEnd()) {
        reportBadName("no window named \"" + name.toUtf8() + '"');
        return nullptr;
    }
    std::unique_ptr<Form> made = (*it)();
    if (!made)
        return nullptr;
    // A mismatch is only reported: the form is still kept under the name it was asked for.
    if (made->formName() != name)
        reportBadName("window " + name.toUtf8() + " is made as \"" + made->formName().toUtf8() + '"');
    made->setManager(this);
    return made;
}

void FormManager::makeAhead(const QString& name) {
    // Returns without making anything when the program is ending, or the window is loaded or
    // already made ahead.
    if (m_ending || isLoaded(name) || isMadeAhead(name))
        return;
    std::unique_ptr<Form> made = make(name);
    if (!made)
        return;
    m_screen.prepare(made.get());
    made->makeAhead();
    m_ahead.emplace(name, std::move(made));
}

void FormManager::dropAhead() {
    m_ahead.clear();
    pictures::dropAhead();
}

void FormManager::hide(const QString& name) {
    if (Form* form = find(name)) {
        form->hide();
        // The form stays in m_loaded with its state; only its native window is released, later,
        // from the event loop.
        form->releaseWindow();
    }
}

void FormManager::unload(const QString& name) {
    auto it = m_loaded.find(name);
    if (it == m_loaded.end())
        return;
    std::unique_ptr<Form> form = std::move(it->second);
    m_loaded.erase(it);
    form->hide();
    // The form may be unloading itself from one of its own handlers, so it is
    // handed to the event loop, which deletes it once control is back there.
    form.release()->deleteLater();
}

void FormManager::end() {
    // Runs once. Loaded forms are hidden but stay owned here, and quit is called only when the
    // service is set.
    if (m_ended)
        return;
    m_ending = true;
    m_ahead.clear();
    for (const auto& [name, form] : m_loaded)
        form->hide();
    m_ended = true;
    if (services().quit)
        services().quit();
}

QStringList FormManager::visible() const {
    QStringList names;
    // m_loaded is a std::map, so the names come out sorted, whatever the order the windows were
    // shown in.
    for (const auto& [name, form] : m_loaded)
        if (form->isVisible())
            names << name;
    return names;
}
