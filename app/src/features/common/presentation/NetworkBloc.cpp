/*
 * Turns connectivity notifications into events and events into states. Once ListenConnection has
 * subscribed to the watcher, each notification adds ConnectionChanged and then CheckNetwork, so
 * the flag and the network type are updated by separate events. The subscription ends on close or
 * destruction, whichever comes first.
 */
#include "features/common/presentation/NetworkBloc.h"

#include <QPointer>

NetworkBloc::NetworkBloc(ConnectivityWatcher& watcher, NetworkCheckingUseCase checkNetwork,
                         QObject* parent)
    : Bloc(NetworkState{}, parent), watcher_(watcher), checkNetwork_(checkNetwork) {}

NetworkBloc::~NetworkBloc() {
    unsubscribe();
}

bool NetworkBloc::countsAsConnected(const QList<ConnectionKind>& active) {
    return active.contains(ConnectionKind::ethernet) || active.contains(ConnectionKind::wifi) ||
           active.contains(ConnectionKind::mobile);
}

QCoro::Task<> NetworkBloc::onEvent(NetworkEvent event) {
    if (std::holds_alternative<ListenConnection>(event)) {
        subscribe();
    } else if (const auto* changed = std::get_if<ConnectionChanged>(&event)) {
        NetworkState next = state();
        next.isConnected = changed->isConnected;
        emitState(next);
    } else {
        co_await check();
    }
}

QCoro::Task<> NetworkBloc::check() {
    // The bloc may be destroyed while the check is awaited, so no member may be touched afterwards
    // until this pointer is tested.
    QPointer<NetworkBloc> self(this);
    const auto result = co_await checkNetwork_();
    if (!self || result.isLeft())
        co_return;
    // The state is read after the wait, so a connected flag that changed meanwhile is kept.
    NetworkState next = state();
    next.networkType = result.right();
    emitState(next);
}

void NetworkBloc::subscribe() {
    // Repeated ListenConnection events keep the one subscription.
    if (subscription_)
        return;
    QPointer<NetworkBloc> self(this);
    subscription_ = watcher_.subscribe([self](const QList<ConnectionKind>& active) {
        if (!self)
            return;
        self->add(ConnectionChanged{countsAsConnected(active)});
        self->add(CheckNetwork{});
    });
}

void NetworkBloc::unsubscribe() {
    if (!subscription_)
        return;
    watcher_.unsubscribe(*subscription_);
    subscription_.reset();
}

void NetworkBloc::onClose() {
    unsubscribe();
    Bloc::onClose();
}
