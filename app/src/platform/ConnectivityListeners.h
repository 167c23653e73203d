#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <functional>
#include <map>

#include "platform/ConnectivityWatcher.h"

// The listeners of a connectivity watcher. A new listener hears the current list soon after
// subscribing, from the event loop (never inside the subscribe call), unless it unsubscribed
// first; every listener hears each change.
class ConnectivityListeners {
public:
    using Listener = ConnectivityWatcher::Listener;
    using CurrentList = std::function<QList<ConnectionKind>()>;

    // `owner` is the watcher that holds this object; `current` gives the list a new listener
    // hears first.
    int add(QObject* owner, Listener listener, CurrentList current) {
        const int id = nextId_++;
        listeners_.emplace(id, std::move(listener));
        QMetaObject::invokeMethod(
            owner,
            [this, id, current = std::move(current)] {
                auto it = listeners_.find(id);
                if (it != listeners_.end())
                    it->second(current());
            },
            Qt::QueuedConnection);
        return id;
    }

    void remove(int id) { listeners_.erase(id); }

    void notify(const QList<ConnectionKind>& active) const {
        const auto listeners = listeners_;  // a listener may unsubscribe while being called
        for (const auto& [id, listener] : listeners)
            listener(active);
    }

    int count() const { return static_cast<int>(listeners_.size()); }

private:
    std::map<int, Listener> listeners_;
    int nextId_ = 0;
};
