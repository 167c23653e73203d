/*
 * Ties a network access factory to the life of one QML engine and lets all managers it creates
 * share one refusal counter.
 */
#include "core/data/GuardedNetworkAccessFactory.h"

#include <QQmlEngine>

#include "core/data/GuardedNetworkAccessManager.h"

namespace guarded_network {

// Keeps the factory until the engine goes (the engine does not own its factory).
class FactoryKeeper : public QObject {
public:
    FactoryKeeper(HostRule rule, QObject* engine)
        : QObject(engine), factory(std::make_unique<GuardedNetworkAccessFactory>(rule)) {}

    std::unique_ptr<GuardedNetworkAccessFactory> factory;
};

}  // namespace guarded_network

GuardedNetworkAccessFactory& GuardedNetworkAccessFactory::install(QQmlEngine& engine,
                                                                  HostRule rule) {
    // As a child of the engine, the keeper is deleted in the QObject base destructor, after the
    // engine's own destructor body has run, so the factory outlasts that teardown.
    auto* keeper = new guarded_network::FactoryKeeper(rule, &engine);
    engine.setNetworkAccessManagerFactory(keeper->factory.get());
    return *keeper->factory;
}

QNetworkAccessManager* GuardedNetworkAccessFactory::create(QObject* parent) {
    return new GuardedNetworkAccessManager(rule_, refused_, parent);
}
