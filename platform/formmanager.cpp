#include "platform/formmanager.h"

#include <QGuiApplication>

#include "platform/form.h"
#include "platform/services.h"

FormManager::~FormManager() {
    m_ending = true;
    for (Form* f : std::as_const(m_loaded))
        delete f;
}

void FormManager::add(const QString& name, Factory factory) {
    m_factories.insert(name, std::move(factory));
}

void FormManager::setWayBack(const QString& window, OnExit onExit, const QString& backTo) {
    m_wayBack.insert(window, WayBack{onExit, backTo});
}

const FormManager::WayBack* FormManager::wayBack(const QString& window) const {
    auto it = m_wayBack.constFind(window);
    return it == m_wayBack.constEnd() ? nullptr : &*it;
}

void FormManager::goBack(const QString& window) {
    const WayBack* way = wayBack(window);
    if (!way) {
        const QByteArray message = "window " + window.toUtf8() + " has no way back";
        if (services().strictNames)
            qFatal("%s", message.constData());
        qWarning("%s", message.constData());
        return;
    }
    const WayBack taken = *way;
    if (taken.onExit == OnExit::Hide)
        hide(window);
    else
        unload(window);
    show(taken.backTo);
}

Form* FormManager::find(const QString& name) const { return m_loaded.value(name, nullptr); }

Form* FormManager::show(const QString& name) {
    if (m_ended)
        return nullptr;
    Form* form = find(name);
    if (!form) {
        auto it = m_factories.constFind(name);
        if (it == m_factories.constEnd())
            return nullptr;
        form = (*it)().release();
        form->setManager(this);
        m_loaded.insert(name, form);
        form->load();
    }
    m_screen.show(form);
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        form->raise();
    form->activateWindow();
    form->activate();
    return form;
}

void FormManager::hide(const QString& name) {
    if (Form* form = find(name)) {
        form->hide();
        form->releaseWindow();
    }
}

void FormManager::unload(const QString& name) {
    Form* form = m_loaded.take(name);
    if (!form)
        return;
    form->hide();
    // The form may be unloading itself from one of its own handlers, so it is
    // deleted once control is back in the event loop.
    form->deleteLater();
}

void FormManager::end() {
    if (m_ended)
        return;
    m_ending = true;
    for (Form* f : std::as_const(m_loaded))
        f->hide();
    m_ended = true;
    if (services().quit)
        services().quit();
}

QStringList FormManager::visible() const {
    QStringList names;
    for (auto it = m_loaded.constBegin(); it != m_loaded.constEnd(); ++it)
        if (it.value()->isVisible())
            names << it.key();
    names.sort();
    return names;
}
