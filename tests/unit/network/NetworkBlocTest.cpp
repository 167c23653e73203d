/*
 * Checks how the network state is built from two sources: the connectivity watcher says whether
 * there is a real link, and a request to the simulator says which network it is. The bloc tests
 * use a fake watcher and the real api, data source and repository, so an answer passes through the
 * whole chain before the state changes. The last test runs the Qt watcher itself.
 */
#include <gtest/gtest.h>

#include "../api/ApiTestSupport.h"
#include "AsyncTest.h"
#include "FakeConnectivityWatcher.h"
#include "features/common/data/NetworkDataSource.h"
#include "features/common/data/NetworkRepositoryImpl.h"
#include "features/common/presentation/NetworkBloc.h"
#include "platform/qt/QtConnectivityWatcher.h"

namespace network_bloc_test {

using namespace api_test;

namespace {

const QString kCheckPath = QStringLiteral("/site/newapi/site/checkme");

class NetworkBlocTest : public ::testing::Test {
protected:
    void SetUp() override { resetSimulatorAndLanguage(); }

    bool reaches(NetworkState expected) {
        return waitUntil([&] { return bloc.state() == expected; });
    }
    // Compares the network type alone, for tests that call checkNetwork without listening to the
    // watcher.
    bool reachesType(NetworkType expected) {
        return waitUntil([&] { return bloc.state().networkType == expected; });
    }
    // Waits for the simulator to see the check and for the state machine to take its answer.
    void awaitCheckAnswered(std::size_t checks) {
        // A failed check changes nothing that could be waited for, so this waits for the request
        // to arrive, then for the call to finish, then lets queued events run. The argument is the
        // total number of checks since the reset, not the number of new ones.
        ASSERT_TRUE(waitUntil([&] { return simulator.requests(kCheckPath).size() >= checks; }));
        ASSERT_TRUE(waitUntil([&] { return api.pendingCalls() == 0; }));
        drainEvents();
    }

    // Each of these is built from the ones above it by reference, so the order must stay as it is.
    SimulatorProcess& simulator = SimulatorProcess::shared();
    ApiService api{simulatorConfig(), [] { return QString(); }};
    NetworkDataSource dataSource{api};
    NetworkRepositoryImpl repository{dataSource};
    FakeConnectivityWatcher watcher{{ConnectionKind::wifi, ConnectionKind::vpn}};
    NetworkBloc bloc{watcher, NetworkCheckingUseCase(repository)};
};

}  // namespace

TEST_F(NetworkBlocTest, OnlyRealLinksCountAsConnected) {
    bloc.listenConnection();
    ASSERT_TRUE(waitUntil([&] { return bloc.isConnected(); }));  // wifi and vpn

    // The expected value flips from one case to the next, starting from connected, so a wait
    // cannot succeed on the state left by the case before.
    const std::vector<std::pair<QList<ConnectionKind>, bool>> cases = {
        {{ConnectionKind::vpn}, false},
        {{ConnectionKind::ethernet}, true},
        {{ConnectionKind::bluetooth, ConnectionKind::other}, false},
        {{ConnectionKind::mobile, ConnectionKind::vpn}, true},
        {{}, false},
    };
    for (const auto& [active, connected] : cases) {
        watcher.setActive(active);
        ASSERT_TRUE(waitUntil([&] { return bloc.isConnected() == connected; }))
            << "kinds: " << active.size();
    }
    bloc.close();
    // Closing the bloc must end its subscription, or the watcher would keep a callback into it.
    EXPECT_EQ(watcher.subscriberCount(), 0);
}

TEST_F(NetworkBlocTest, CheckNamesTheNetworkAndAFailedCheckKeepsIt) {
    EXPECT_EQ(bloc.state(), (NetworkState{false, NetworkType::tasIx}));

    simulator.setNetwork("internet");
    bloc.checkNetwork();
    ASSERT_TRUE(reachesType(NetworkType::aws));
    EXPECT_EQ(bloc.networkTypeName(), "AWS");

    simulator.setNetwork("tasix");
    bloc.checkNetwork();
    ASSERT_TRUE(reachesType(NetworkType::tasIx));
    EXPECT_EQ(bloc.networkTypeName(), "Tas-Ix");

    // A broken check keeps the last known network...
    simulator.armFault(kCheckPath, "http500");
    bloc.checkNetwork();
    // Two successful checks came before this one, which makes it the third request.
    awaitCheckAnswered(3);
    EXPECT_EQ(bloc.state().networkType, NetworkType::tasIx);

    // ...while an answer that names neither network means the internet.
    simulator.armFault(kCheckPath, "wrong-types");  // "tasix" arrives as a number
    // The type is still Tas-Ix here, so reaching AWS proves that this answer was taken.
    bloc.checkNetwork();
    EXPECT_TRUE(reachesType(NetworkType::aws));
}

TEST_F(NetworkBlocTest, EveryNotificationChecksTheNetworkAgain) {
    simulator.setNetwork("internet");
    bloc.listenConnection();
    EXPECT_TRUE(reaches(NetworkState{true, NetworkType::aws}));

    simulator.setNetwork("tasix");
    watcher.setActive({ConnectionKind::ethernet});
    EXPECT_TRUE(reaches(NetworkState{true, NetworkType::tasIx}));
    // One check for the first notification after listening and one for the change of links.
    EXPECT_EQ(simulator.requests(kCheckPath).size(), 2u);
}

TEST(QtConnectivityWatcher, NewSubscriberHearsTheCurrentListSoon) {
    QtConnectivityWatcher watcher(std::chrono::milliseconds(100));
    int calls = 0;
    QList<ConnectionKind> heard;
    const int id = watcher.subscribe([&](const QList<ConnectionKind>& active) {
        ++calls;
        heard = active;
    });
    // The list arrives later from the event loop, so a caller already holds its subscription id
    // when the callback first runs.
    EXPECT_EQ(calls, 0);  // never from inside subscribe
    ASSERT_TRUE(waitUntil([&] { return calls > 0; }, 2000));
    EXPECT_EQ(heard, watcher.current());
    EXPECT_FALSE(heard.contains(ConnectionKind::none));
    // The callback refers to calls and heard, which are destroyed before the watcher, so it has to
    // be removed first.
    watcher.unsubscribe(id);
}

}  // namespace network_bloc_test
