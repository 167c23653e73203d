#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QTcpServer>
#include <QUrl>
#include <optional>

#include "AsyncTest.h"
#include "SimulatorProcess.h"
#include "core/data/AppConfig.h"
#include "utils/Localization.h"

namespace api_test {

// Every remote party at the shared simulator, with a bot token so that reports are sent.
inline AppConfig simulatorConfig() {
    SimulatorProcess& simulator = SimulatorProcess::shared();
    AppConfig config = AppConfig::defaults();
    config.apiBaseUrl = simulator.apiBaseUrl();
    config.siteBaseUrl = simulator.siteBaseUrl();
    config.chatServiceBaseUrl = simulator.chatBaseUrl();
    config.botToken = QStringLiteral("1234:test-token");
    config.chatId = QStringLiteral("-100777");
    config.versionLink = QStringLiteral("https://example.test/commit/abc123");
    return config;
}

// A loopback address nobody listens on: connections are refused.
inline QString closedAddress() {
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    const quint16 port = server.serverPort();
    server.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

// The simulator's state is shared by all tests; each test starts from a clean one, in the
// start-up interface language.
inline void resetSimulatorAndLanguage() {
    SimulatorProcess& simulator = SimulatorProcess::shared();
    simulator.clearFaults();
    simulator.clearRequests();
    simulator.clearChatMessages();
    Localization::instance().init(nullptr);
}

inline QString query(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

}  // namespace api_test
