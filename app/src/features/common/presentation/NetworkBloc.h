#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QString>
#include <optional>

#include "core/bloc/Bloc.h"
#include "core/qml/EngineObjects.h"
#include "features/common/domain/NetworkCheckingUseCase.h"
#include "features/common/presentation/NetworkEvent.h"
#include "features/common/presentation/NetworkState.h"
#include "platform/ConnectivityWatcher.h"

// Keeps, for the whole program, whether the computer is connected and whether the shop sees
// it in TAS-IX. Every connectivity notification sets the connected flag and checks the network
// again; a failed check keeps the last known network.
class NetworkBloc : public BLOC_BASE(NetworkEvent, NetworkState) {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isConnected READ isConnected NOTIFY stateChanged)
    Q_PROPERTY(QString networkType READ networkTypeName NOTIFY stateChanged)

public:
    // The instance the application root gives the screens of `engine`.
    static NetworkBloc* create(QQmlEngine* engine, QJSEngine*) {
        return EngineObjects::get<NetworkBloc>(engine);
    }

    NetworkBloc(ConnectivityWatcher& watcher, NetworkCheckingUseCase checkNetwork,
                QObject* parent = nullptr);
    ~NetworkBloc() override;

    bool isConnected() const { return state().isConnected; }
    QString networkTypeName() const { return getName(state().networkType); }

    Q_INVOKABLE void listenConnection() { add(ListenConnection{}); }
    Q_INVOKABLE void checkNetwork() { add(CheckNetwork{}); }

    // Ethernet, Wi-Fi or mobile count; VPN, Bluetooth and the like alone do not.
    static bool countsAsConnected(const QList<ConnectionKind>& active);

protected:
    QCoro::Task<> onEvent(NetworkEvent event) override;
    void onClose() override;

private:
    void subscribe();
    void unsubscribe();
    QCoro::Task<> check();

    ConnectivityWatcher& watcher_;
    NetworkCheckingUseCase checkNetwork_;
    std::optional<int> subscription_;
};
