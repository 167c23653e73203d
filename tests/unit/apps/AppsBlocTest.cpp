/*
 * Drives AppsBloc over a seeded catalogue and the shared simulator, following a page that first
 * shows the stored applications and then merges in the shop's answer. The fixture fills the book
 * box and signs in before a bloc is built; a test then calls start() and waits for a state, as the
 * answer arrives through the event loop. Both the bloc's list and the box are checked, since the
 * box also keeps applications that the list leaves out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "../books/CatalogueWorld.h"
#include "features/apps/presentation/AppsBloc.h"

namespace apps_bloc_test {

using namespace catalogue_test;

namespace {

class AppsBlocTest : public ::testing::Test {
protected:
    // The requests are cleared once the world member exists, so the log a test reads begins after
    // its construction. Pending events are drained last, before a test builds its bloc.
    AppsBlocTest() {
        SimulatorProcess::shared().clearFaults();
        SimulatorProcess::shared().clearRequests();
        // Two owned applications (the later one changed last), one for sale, an owned e-book.
        world.seed({app(900, "2023-05-01 10:00:00"), app(901, "2023-06-01 10:00:00"),
                    with(app(902, "2023-07-01 10:00:00"), [](BookModel& b) { b.purchased = 0; }),
                    with(book(903, "Owned e-book"), [](BookModel& b) { b.purchased = 1; })});
        world.signIn();
        drainEvents();
    }
    ~AppsBlocTest() override { SimulatorProcess::shared().clearFaults(); }

    // Makes an owned application; a test that needs one for sale sets purchased back to 0, as 902
    // does.
    static BookModel app(qint64 id, const QString& updated) {
        return with(book(id, "Stored app", "app", "0"), [&](BookModel& b) {
            b.purchased = 1;
            b.updated = updated;
        });
    }
    // True at either end of a refresh, so a wait stops on failure too instead of running until its
    // time is up.
    static bool settled(const AppsBloc& bloc) {
        return bloc.state().status == SubmissionStatus::success ||
               bloc.state().status == SubmissionStatus::failure;
    }

    CatalogueWorld world;
};

}  // namespace

TEST_F(AppsBlocTest, ShowsTheStoredAppsThenTheShopsAppsNewestFirst) {
    AppsBloc bloc{*world.repository, *world.books};
    // Attached before start(), so the first state, with the stored list, is recorded.
    StateLog log(bloc);
    bloc.start();
    ASSERT_TRUE(waitUntil([&] { return settled(bloc); }));

    ASSERT_GE(log.states.size(), 2u);
    EXPECT_EQ(log.states[0].status, SubmissionStatus::inProgress);
    EXPECT_EQ(ids(log.states[0].apps), (QList<qint64>{901, 900}))
        << "owned applications only, newest first, before the shop answers";

    const QList<BookEntity> refreshed = log.last().apps;
    EXPECT_EQ(log.last().status, SubmissionStatus::success);
    // Membership is compared on a sorted copy, and the order is checked separately by date below,
    // where equal dates are allowed.
    QList<qint64> shown = ids(refreshed);
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (QList<qint64>{300, 301, 900, 901}))
        << "the demo account's two applications joined the stored ones";
    for (qsizetype i = 1; i < refreshed.size(); ++i)
        EXPECT_GE(refreshed[i - 1].updated, refreshed[i].updated) << "newest first";
    EXPECT_EQ(bloc.apps()->count(), 4) << "the page's model follows the state";
    EXPECT_FALSE(bloc.loading());

    // Four seeded books plus six from the shop. The list shows just four entries because it leaves
    // out what is not owned, and the e-book as well.
    EXPECT_EQ(world.bookBox().size(), 4 + 6) << "every application of the shop is stored";
    const auto requests = SimulatorProcess::shared().requests("/api/v2/media");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(
        QString::fromStdString(requests[0]["query"].get<std::string>()).endsWith("&mtype=app"));
    EXPECT_EQ(requests[0]["headers"]["authorization"], "Bearer demo-token");

    // 902 was seeded as for sale. Buying it through the catalogue, without telling the bloc, must
    // still bring it into the list.
    await(world.books->purchased(902));  // recorded on the catalogue's change channel
    ASSERT_TRUE(waitUntil([&] { return ids(bloc.state().apps).contains(902); }))
        << "the open list follows the catalogue";
}

TEST_F(AppsBlocTest, AFailedRefreshKeepsTheStoredList) {
    // One answer is a server error and the other cannot be read. Both rounds share the same box,
    // so the second also relies on the first having merged nothing.
    for (const char* fault : {"http500", "wrong-types"}) {
        AppsBloc bloc{*world.repository, *world.books};
        SimulatorProcess::shared().armFault("/api/v2/media", fault);
        bloc.start();
        ASSERT_TRUE(waitUntil([&] { return settled(bloc); })) << fault;
        EXPECT_EQ(bloc.state().status, SubmissionStatus::failure) << fault;
        EXPECT_EQ(ids(bloc.state().apps), (QList<qint64>{901, 900})) << fault;
        EXPECT_FALSE(bloc.loading()) << fault << ": the page shows the list, no placeholder";
        EXPECT_EQ(world.bookBox().size(), 4) << fault << ": nothing merged";
    }
}

TEST_F(AppsBlocTest, APageLeftWhileTheShopAnswersStillStoresTheApps) {
    auto bloc = std::make_unique<AppsBloc>(*world.repository, *world.books);
    // Holds the answer back so that the bloc is destroyed while its request is still open.
    SimulatorProcess::shared().armFault("/api/v2/media", "delay:300");
    bloc->start();
    // The request is on its way once the stored list is shown.
    ASSERT_TRUE(waitUntil([&] { return bloc->state().status == SubmissionStatus::inProgress; }));
    bloc.reset();
    // 300 is not among the seeded books, so finding it shows that the shop's answer was stored
    // after the bloc was gone.
    ASSERT_TRUE(waitUntil([&] { return world.books->getBookById(300).has_value(); }));
    EXPECT_EQ(world.books->getBookById(300)->purchased, 1);
}

}  // namespace apps_bloc_test
