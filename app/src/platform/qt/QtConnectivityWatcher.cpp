/*
 * Keeps the kinds of active connections in last_ and tells the listeners when the list changes.
 * The timer and, once the backend is loaded, its signals lead to refresh, which compares the
 * result of current with last_ and notifies on a difference. current prefers the backend's answer
 * and falls back to the network interfaces, so it works before the backend is loaded and without
 * one.
 */
#include "platform/qt/QtConnectivityWatcher.h"

#include <QNetworkInformation>
#include <QNetworkInterface>

namespace {

// Matches the start of the name, with case: "tun0" and "wg1" count as VPN. "utun3" needs a prefix
// of its own because it does not start with "tun".
bool isVpnName(const QString& name) {
    for (const char* prefix : {"tun", "tap", "wg", "ppp", "vpn", "utun", "ipsec"}) {
        if (name.startsWith(QLatin1String(prefix)))
            return true;
    }
    return false;
}

ConnectionKind kindOf(const QNetworkInterface& interface) {
    // The name decides before the type, so an interface called "tap0" is a VPN even if its type is
    // Ethernet.
    if (isVpnName(interface.name()))
        return ConnectionKind::vpn;
    switch (interface.type()) {
        case QNetworkInterface::Ethernet:
            return ConnectionKind::ethernet;
        case QNetworkInterface::Wifi:
            return ConnectionKind::wifi;
        case QNetworkInterface::Phonet:
        case QNetworkInterface::Ieee80216:
            return ConnectionKind::mobile;
        case QNetworkInterface::Ppp:
        case QNetworkInterface::Virtual:
            return ConnectionKind::vpn;
        default:
            return ConnectionKind::other;
    }
}

ConnectionKind kindOf(QNetworkInformation::TransportMedium medium) {
    switch (medium) {
        case QNetworkInformation::TransportMedium::Ethernet:
            return ConnectionKind::ethernet;
        case QNetworkInformation::TransportMedium::WiFi:
            return ConnectionKind::wifi;
        case QNetworkInformation::TransportMedium::Cellular:
            return ConnectionKind::mobile;
        case QNetworkInformation::TransportMedium::Bluetooth:
            return ConnectionKind::bluetooth;
        // An unknown medium does not get this far: current reads the interfaces instead.
        default:
            return ConnectionKind::other;
    }
}

}  // namespace

QtConnectivityWatcher::QtConnectivityWatcher(std::chrono::milliseconds pollInterval,
                                             QObject* parent)
    : QObject(parent) {
    // Loading the backend takes some tens of milliseconds (plugins, a D-Bus round trip), so it
    // waits for the first tick, after the first frame; the interfaces answer until then.
    last_ = current();
    // The timer also covers a backend that reports changes late or not at all.
    poll_.setInterval(pollInterval);
    connect(&poll_, &QTimer::timeout, this, &QtConnectivityWatcher::poll);
    poll_.start();
}

void QtConnectivityWatcher::poll() {
    if (!backendTried_) {
        // Set before the attempt, so a backend that cannot be loaded is not tried again at every
        // tick.
        backendTried_ = true;
        loadBackend();
    }
    refresh();
}

void QtConnectivityWatcher::loadBackend() {
    if (QNetworkInformation::loadDefaultBackend())
        information_ = QNetworkInformation::instance();
    // Without a backend the timer alone drives refresh, and current goes on reading the
    // interfaces.
    if (information_ == nullptr)
        return;
    connect(information_, &QNetworkInformation::reachabilityChanged, this,
            &QtConnectivityWatcher::refresh);
    connect(information_, &QNetworkInformation::transportMediumChanged, this,
            &QtConnectivityWatcher::refresh);
}

int QtConnectivityWatcher::subscribe(Listener listener) {
    // The list is fetched when the queued call runs, so a new listener hears last_ as it is then,
    // not as it was on subscribing.
    return listeners_.add(this, std::move(listener), [this] { return last_; });
}

void QtConnectivityWatcher::unsubscribe(int id) {
    listeners_.remove(id);
}

QList<ConnectionKind> QtConnectivityWatcher::current() const {
    if (information_ != nullptr) {
        const auto reachability = information_->reachability();
        // Being offline is an empty list here, not a list holding ConnectionKind::none.
        if (reachability == QNetworkInformation::Reachability::Disconnected)
            return {};
        // The backend names a single medium, so this path gives one kind, whereas the interfaces
        // can give several. If reachability or medium is unknown, or the backend cannot tell the
        // medium, the interfaces decide.
        if (reachability != QNetworkInformation::Reachability::Unknown &&
            information_->supports(QNetworkInformation::Feature::TransportMedium) &&
            information_->transportMedium() != QNetworkInformation::TransportMedium::Unknown) {
            return {kindOf(information_->transportMedium())};
        }
    }
    return fromInterfaces();
}

QList<ConnectionKind> QtConnectivityWatcher::fromInterfaces() {
    QList<ConnectionKind> kinds;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        // Both flags are needed, since an interface can be enabled without being connected.
        if (!flags.testFlag(QNetworkInterface::IsUp) ||
            !flags.testFlag(QNetworkInterface::IsRunning) ||
            flags.testFlag(QNetworkInterface::IsLoopBack)) {
            continue;
        }
        const ConnectionKind kind = kindOf(interface);
        // Two Ethernet cards give one ethernet entry; the order follows the first interface found
        // of each kind.
        if (!kinds.contains(kind))
            kinds.append(kind);
    }
    return kinds;
}

void QtConnectivityWatcher::refresh() {
    QList<ConnectionKind> now = current();
    // The comparison heeds order: ethernet, wifi turning into wifi, ethernet counts as a change.
    if (now == last_)
        return;
    // Stored before the listeners run, so a listener that causes another refresh does not have the
    // same change announced again.
    last_ = std::move(now);
    listeners_.notify(last_);
}
