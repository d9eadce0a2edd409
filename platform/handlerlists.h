#pragma once

#include <QHash>
#include <QObject>
#include <functional>
#include <vector>

// The handlers of one event, by control: a control may have several, and
// they run in the order they were wired. A window's conventions wire some
// handlers and the window its own, and neither silences the other.
template <class... Args>
class HandlerLists {
public:
    using Handler = std::function<void(Args...)>;

    void add(QObject* control, Handler handler) { m_lists[control].push_back(std::move(handler)); }
    bool has(QObject* control) const { return m_lists.contains(control); }
    // Runs every handler of `control`; false when it has none. The list is
    // copied first: a handler may unload the window or wire more handlers.
    bool run(QObject* control, Args... args) const {
        const auto it = m_lists.constFind(control);
        if (it == m_lists.constEnd())
            return false;
        const std::vector<Handler> handlers = *it;
        for (const Handler& handler : handlers)
            handler(args...);
        return true;
    }

private:
    QHash<QObject*, std::vector<Handler>> m_lists;
};
