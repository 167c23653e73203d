#pragma once

#include <QObject>
#include <map>

#include "platform/ConnectivityWatcher.h"

// A connectivity watcher whose active connections the test sets.
class FakeConnectivityWatcher : public QObject, public ConnectivityWatcher {
    Q_OBJECT

public:
    explicit FakeConnectivityWatcher(QList<ConnectionKind> active = {});

    int subscribe(Listener listener) override;
    void unsubscribe(int id) override;

    // Notifies every subscriber at once.
    void setActive(QList<ConnectionKind> active);
    int subscriberCount() const { return static_cast<int>(listeners_.size()); }

private:
    QList<ConnectionKind> active_;
    std::map<int, Listener> listeners_;
    int nextId_ = 0;
};
