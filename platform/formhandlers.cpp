// Wiring a form's event handlers to its controls by name. Every event keeps
// a list per control: a second handler runs after the first.
#include "platform/form.h"

#include <QAbstractButton>
#include <QLineEdit>

void Form::onClick(const QString& name, std::function<void()> handler) {
    QWidget* w = control(name);
    if (!w)
        return;
    // Buttons report their own clicks (also from the keyboard); labels,
    // pictures and images are clicked through the event filter.
    if (!m_clicks.has(w))
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            QObject::connect(b, &QAbstractButton::clicked, this, [this, w] { m_clicks.run(w); });
    m_clicks.add(w, std::move(handler));
}

void Form::onEnter(const QString& name, std::function<void()> handler) {
    if (QLineEdit* box = textBox(name))
        m_enters.add(box, std::move(handler));
}

void Form::onGotFocus(const QString& name, std::function<void()> handler) {
    if (QWidget* w = control(name))
        m_focus.add(w, std::move(handler));
}

void Form::onMouseDown(const QString& name, std::function<void(int, int, double, double)> handler) {
    if (QWidget* w = control(name))
        m_mouseDowns.add(w, std::move(handler));
}

void Form::onDragOver(const QString& name, std::function<void(QWidget*, double, double, int)> handler) {
    QWidget* w = control(name);
    if (!w)
        return;
    if (!m_dragOvers.has(w))
        m_dropTargets.push_back(w);
    m_dragOvers.add(w, std::move(handler));
}
