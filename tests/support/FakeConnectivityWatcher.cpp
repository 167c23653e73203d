/*
 * Keeps a list of active connections that the test replaces, passing each new list to the
 * subscribed listeners.
 */
#include "FakeConnectivityWatcher.h"

FakeConnectivityWatcher::FakeConnectivityWatcher(QList<ConnectionKind> active)
    : active_(std::move(active)) {}

int FakeConnectivityWatcher::subscribe(Listener listener) {
    return listeners_.add(this, std::move(listener), [this] { return active_; });
}

void FakeConnectivityWatcher::unsubscribe(int id) {
    listeners_.remove(id);
}

void FakeConnectivityWatcher::setActive(QList<ConnectionKind> active) {
    active_ = std::move(active);
    // Notifies even when the new list equals the old one.
    listeners_.notify(active_);
}
