#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include "platform/ConnectivityListeners.h"
#include "platform/ConnectivityWatcher.h"

class QNetworkInformation;

// Active connection kinds from Qt's network information backend, loaded on the first tick of the
// timer. Before that, where no backend loads, or where it cannot tell the reachability or the
// medium, the machine's up and running non-loopback interfaces are listed instead, and listed
// again on each tick.
class QtConnectivityWatcher : public QObject, public ConnectivityWatcher {
    Q_OBJECT

public:
    explicit QtConnectivityWatcher(std::chrono::milliseconds pollInterval = std::chrono::seconds(3),
                                   QObject* parent = nullptr);

    int subscribe(Listener listener) override;
    void unsubscribe(int id) override;

    QList<ConnectionKind> current() const;

private:
    void poll();
    void loadBackend();
    void refresh();
    static QList<ConnectionKind> fromInterfaces();

    QNetworkInformation* information_ = nullptr;
    bool backendTried_ = false;
    QTimer poll_;
    QList<ConnectionKind> last_;
    ConnectivityListeners listeners_;
};
