#include "FakeConnectivityWatcher.h"

FakeConnectivityWatcher::FakeConnectivityWatcher(QList<ConnectionKind> active)
    : active_(std::move(active)) {}

int FakeConnectivityWatcher::subscribe(Listener listener) {
    const int id = nextId_++;
    listeners_.emplace(id, std::move(listener));
    QMetaObject::invokeMethod(
        this,
        [this, id] {
            auto it = listeners_.find(id);
            if (it != listeners_.end())
                it->second(active_);
        },
        Qt::QueuedConnection);
    return id;
}

void FakeConnectivityWatcher::unsubscribe(int id) {
    listeners_.erase(id);
}

void FakeConnectivityWatcher::setActive(QList<ConnectionKind> active) {
    active_ = std::move(active);
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners)
        listener(active_);
}
