#pragma once

#include <QObject>
#include "platform/ConnectivityListeners.h"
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
    int subscriberCount() const { return listeners_.count(); }

private:
    QList<ConnectionKind> active_;
    ConnectivityListeners listeners_;
};
