#pragma once

#include <QQmlNetworkAccessManagerFactory>
#include <atomic>
#include <memory>

#include "core/data/HostRule.h"

class QQmlEngine;

// Makes the network access of a QML engine (images in rich text, remote Image sources):
// GuardedNetworkAccessManager with the host rule. Safe on any thread, as Qt asks for managers
// from its loader threads.
class GuardedNetworkAccessFactory : public QQmlNetworkAccessManagerFactory {
public:
    explicit GuardedNetworkAccessFactory(HostRule rule) : rule_(rule) {}

    // Gives `engine` a factory that lives as long as the engine; set before the engine makes
    // its first network access manager.
    static GuardedNetworkAccessFactory& install(QQmlEngine& engine, HostRule rule);

    QNetworkAccessManager* create(QObject* parent) override;

    // How many requests its managers refused so far.
    int refusedCount() const { return refused_->load(); }

private:
    HostRule rule_;
    std::shared_ptr<std::atomic<int>> refused_ = std::make_shared<std::atomic<int>>(0);
};
