#pragma once

#include <QList>
#include <functional>

// The kinds of active connections the operating system reports.
enum class ConnectionKind { ethernet, wifi, mobile, vpn, bluetooth, other, none };

class ConnectivityWatcher {
public:
    using Listener = std::function<void(const QList<ConnectionKind>& active)>;
    virtual ~ConnectivityWatcher() = default;
    // Calls the listener with the current list at once (asynchronously) and on every change.
    virtual int subscribe(Listener listener) = 0;
    virtual void unsubscribe(int id) = 0;
};
