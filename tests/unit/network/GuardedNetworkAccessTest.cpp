/*
 * Checks which requests may leave the program: the host rule is tested by itself, then through a
 * network manager made by the factory. A local listener and a watch on a marker file show whether
 * a refused request still opened a connection or a file.
 */
#include <gtest/gtest.h>

#include <QNetworkReply>
#include <QTcpServer>

#include "AsyncTest.h"
#include "FileOpenWatch.h"
#include "TempFolder.h"
#include "core/data/GuardedNetworkAccessFactory.h"
#include "core/data/HostRule.h"

namespace guarded_network_access_test {

TEST(HostRule, RefusesHostsOutsideThisMachineOnlyInHermeticRuns) {
    struct Case {
        const char* address;
        bool refusedInTestRuns;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8080/api", false},
        {"http://localhost/x", false},
        {"http://[::1]:9/x", false},
        {"http://127.8.9.10/x", false},
        {"https://203.0.113.7/x", true},
        {"https://api.varaqon.uz/api", true},
        {"http://localhost.example.com/", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HostRule(true).refusal(c.address).has_value(), c.refusedInTestRuns) << c.address;
        EXPECT_FALSE(HostRule(false).refusal(c.address).has_value()) << c.address;
    }
    EXPECT_EQ(HostRule(true).refusal("https://203.0.113.7/x"),
              "refused a request to 203.0.113.7: only loopback addresses are allowed");
}

// The managers a QML engine gets: http and https to an allowed host go out; anything else
// finishes at once refused, without a connection and without opening a file.
TEST(GuardedNetworkAccess, SendsOnlyWebRequestsTheHostRuleAllows) {
    QTcpServer listener;
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
    const QString local = QStringLiteral("127.0.0.1:%1").arg(listener.serverPort());
    TempFolder folder;
    const QString marker = folder.write("marker.png", "not a picture");
    FileOpenWatch watch(marker);
    ASSERT_TRUE(watch.watching());

    GuardedNetworkAccessFactory factory(HostRule(true));
    // Created without a parent, so the unique_ptr owns the manager and destroys it before the
    // factory.
    std::unique_ptr<QNetworkAccessManager> manager(factory.create(nullptr));
    // The first address fails on its host and the others on their scheme. The ftp one points at
    // the listener, so an allowed host does not excuse a wrong scheme.
    const QString refused[] = {
        "http://203.0.113.7/cover.png",  QUrl::fromLocalFile(marker).toString(),
        "qrc:/assets/images/logo.png",   "data:image/png;base64,iVBORw0KGgo=",
        "ftp://" + local + "/cover.png",
    };
    for (const QString& address : refused) {
        std::unique_ptr<QNetworkReply> reply(manager->get(QNetworkRequest(QUrl(address))));
        ASSERT_TRUE(waitUntil([&] { return reply->isFinished(); }, 2000)) << address.toStdString();
        EXPECT_EQ(reply->error(), QNetworkReply::ContentAccessDenied) << address.toStdString();
        EXPECT_TRUE(reply->readAll().isEmpty()) << address.toStdString();
    }
    EXPECT_EQ(factory.refusedCount(), static_cast<int>(std::size(refused)));
    // Lets a late connection reach the listener before its absence is checked.
    drainEvents();
    EXPECT_FALSE(listener.hasPendingConnections());
    EXPECT_FALSE(watch.opened());

    // The check itself: a request the rule allows does reach the listener.
    std::unique_ptr<QNetworkReply> allowed(
        manager->get(QNetworkRequest(QUrl("http://" + local + "/cover.png"))));
    // Without this step the refusals above could pass simply because the listener never hears
    // anything.
    EXPECT_TRUE(waitUntil([&] { return listener.hasPendingConnections(); }, 5000));
    EXPECT_EQ(factory.refusedCount(), static_cast<int>(std::size(refused)));
    // The listener does not answer, so the request is ended here and not left open.
    allowed->abort();
}

}  // namespace guarded_network_access_test
