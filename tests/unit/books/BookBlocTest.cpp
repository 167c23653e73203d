/*
 * Runs BookBloc over real local stores and the simulator. One group of tests follows the app-wide
 * bloc, which shows the stored catalogue and then merges the server's; another follows page blocs
 * made with copyWith(), which compute their own list from the stores by page type, sorting, search
 * and download filter, and recompute when a store announces a change. The last tests cover marking
 * a title as read, including a page that closes before the answer. Since the work is asynchronous,
 * the checks wait for a state instead of reading it straight after an event.
 */
#include <gtest/gtest.h>

#include "CatalogueWorld.h"
#include "features/books/presentation/BookBloc.h"

namespace book_bloc_test {

using namespace catalogue_test;
using namespace book_event;

namespace {

class BookBlocTest : public ::testing::Test {
protected:
    // Faults and logged requests live in the shared simulator process, so they are cleared before
    // each test; the destructor clears the faults again for whichever test runs next.
    BookBlocTest() {
        SimulatorProcess::shared().clearFaults();
        SimulatorProcess::shared().clearRequests();
    }
    ~BookBlocTest() override { SimulatorProcess::shared().clearFaults(); }

    CatalogueWorld world;
    BookBloc appWide{*world.repository, *world.books, *world.audio};

    // Either ending counts, so a wait for it stops on an unexpected failure too, and the following
    // check reports the status instead of a timeout.
    static bool settled(const BookBloc& bloc) {
        return bloc.state().status == SubmissionStatus::success ||
               bloc.state().status == SubmissionStatus::failure;
    }
    static QList<qint64> shown(const BookBloc& bloc) {
        return ids(bloc.state().paginationData.items);
    }
};

// Without a date the record keeps the one book() gave it.
BookModel owned(qint64 id, const QString& title, const QString& updated = {}) {
    return with(book(id, title), [&](BookModel& b) {
        b.purchased = 1;
        if (!updated.isEmpty())
            b.updated = updated;
    });
}

}  // namespace

TEST_F(BookBlocTest, StartedShowsTheLocalListThenMergesTheServerCatalogue) {
    // The local record is needed for the request to happen at all: with an empty list Started does
    // not ask the server.
    world.seed({book(900, "Local title")});
    world.signIn();
    // Lets the effects of signing in settle before the log is attached, so that states[0] belongs
    // to Started.
    drainEvents();
    StateLog log(appWide);
    appWide.add(Started{});
    ASSERT_TRUE(waitUntil([&] { return settled(appWide); }));

    // Later states may follow from store changes, so only the first three are fixed by position.
    ASSERT_GE(log.states.size(), 3u);
    EXPECT_EQ(log.states[0].status, SubmissionStatus::inProgress);
    EXPECT_EQ(ids(log.states[1].paginationData.items), QList<qint64>{900})
        << "the local list is shown while the server is asked";
    EXPECT_EQ(log.states[2].status, SubmissionStatus::success);
    EXPECT_EQ(log.states[2].books.size(), 360) << "the server list as it came";

    EXPECT_TRUE(world.books->getBookById(900).has_value());
    EXPECT_FALSE(world.books->getBookById(298).has_value()) << "qq titles are not kept";
    // Of the 360 titles received, 358 are stored and two are left out; the seeded title 900
    // survives the merge, giving 359.
    EXPECT_EQ(world.bookBox().size(), 1 + 358);
    EXPECT_FALSE(world.books->getBoughtBooks(false, "", "").isEmpty())
        << "the demo account's purchases came with the catalogue";

    const auto requests = SimulatorProcess::shared().requests("/api/v2/media");
    ASSERT_EQ(requests.size(), 1u);
    // The simulator logs the path with its /api prefix, while kMediaPath starts at /v2, so the
    // address is rebuilt from the logged query before comparing.
    EXPECT_EQ("/v2/media?" + QString::fromStdString(requests[0]["query"].get<std::string>()),
              BookRemoteDataSource::kMediaPath);
    EXPECT_EQ(requests[0]["headers"]["authorization"], "Bearer demo-token");
}

TEST_F(BookBlocTest, StartedWithAnEmptyLocalListDoesNotAskTheServer) {
    appWide.add(Started{});
    drainEvents(20);
    // Nothing ends the loading here, so the status stays in progress and settled() would not
    // become true; the test turns the loop for a while instead.
    EXPECT_EQ(appWide.state().status, SubmissionStatus::inProgress);
    EXPECT_TRUE(SimulatorProcess::shared().requests("/api/v2/media").empty());
}

TEST_F(BookBlocTest, AFailedOrMalformedAnswerKeepsTheListAndTheStore) {
    world.seed({book(900, "Local title")});
    for (const char* fault : {"wrong-types", "http500"}) {
        // A new bloc for each fault: a reused one would still hold the failure of the previous
        // round, and the wait would end before the new answer came.
        BookBloc bloc{*world.repository, *world.books, *world.audio};
        SimulatorProcess::shared().armFault("/api/v2/media", fault);
        bloc.add(Started{});
        ASSERT_TRUE(waitUntil([&] { return settled(bloc); })) << fault;
        EXPECT_EQ(bloc.state().status, SubmissionStatus::failure) << fault;
        EXPECT_FALSE(bloc.state().error.isEmpty()) << fault;
        EXPECT_EQ(shown(bloc), QList<qint64>{900}) << fault;
        EXPECT_EQ(world.bookBox().size(), 1) << fault;
    }
}

TEST_F(BookBlocTest, SortingSearchAndChannelsRecomputeTheUsersBooks) {
    world.seed({owned(1, "Alpha kitob", "2023-03-01"),
                owned(2, QStringLiteral("Бета китоб"), "2023-01-01"),
                with(owned(3, "Gamma", "2023-02-01"), [](BookModel& b) { b.pricesum = "500"; }),
                book(4, "For sale kitob")});
    auto page = appWide.copyWith(PageType::books);
    page->add(GetPagination{1});
    ASSERT_TRUE(waitUntil([&] { return shown(*page).size() == 3; }));
    // January, February, March gives 2, 3, 1. Title 4 is not owned and stays off this page.
    EXPECT_EQ(shown(*page), (QList<qint64>{2, 3, 1})) << "oldest text first";

    // The first event selects the price order, and choosing the same order again reverses its
    // direction.
    page->add(SortingTypeSelected{SortingType::byPrice});
    page->add(SortingTypeSelected{SortingType::byPrice});
    ASSERT_TRUE(waitUntil([&] { return !page->state().isAscending; }));
    drainEvents();
    // Titles 1 and 2 have the same price, so only the place of title 3 is certain.
    EXPECT_EQ(shown(*page).back(), 3) << "descending price: the cheapest last";
    page->add(SortingTypeSelected{SortingType::byName});
    ASSERT_TRUE(waitUntil([&] {
        // Descending names give Gamma, Бета, Alpha. Compared by raw character codes the Cyrillic
        // title would come first, so the order shows that the scripts are sorted together.
        return shown(*page) == QList<qint64>{3, 2, 1};
    })) << "byName keeps the descending direction";

    world.books->search({"kitob", PageType::shopping});  // another page's search
    world.books->search({"kitob", PageType::books});
    // "kitob" must match the Cyrillic китоб as well; Gamma has neither and disappears, while the
    // descending name order remains.
    ASSERT_TRUE(waitUntil([&] { return shown(*page) == QList<qint64>{2, 1}; }));
    EXPECT_EQ(page->state().search, "kitob");

    world.books->setFavorite(2, true);
    // Title 2 is first in the list at this point, so the new mark is expected on items[0].
    ASSERT_TRUE(waitUntil([&] { return page->state().paginationData.items[0].isFavorite; }));

    // Title 4 contains "kitob" too, so once it is owned it passes the active search and the list
    // grows from two to three.
    await(world.books->purchased(4));  // the change channel makes the list recompute
    ASSERT_TRUE(waitUntil([&] { return shown(*page).size() == 3; }));
    EXPECT_EQ(page->list()->count(), 3) << "the screen's model follows the state";
}

TEST_F(BookBlocTest, OnlyDownloadedListsOwnedBooksWhoseFileIsPresent) {
    world.seed({owned(1, "On disk"), owned(2, "Not downloaded")});
    world.writeBookFile(1);
    auto page = appWide.copyWith(PageType::books);
    page->add(DownloadedOrAll{true});
    ASSERT_TRUE(waitUntil([&] { return shown(*page) == QList<qint64>{1}; }));

    QFile::remove(FileService::instance().getBookPath(1));
    // Removing the file directly does not go through a store, so the page is asked to recompute.
    // The downloaded filter is still on, and the list becomes empty.
    page->add(GetPagination{1});
    ASSERT_TRUE(waitUntil([&] { return shown(*page).isEmpty(); }));
    page->add(DownloadedOrAll{false});
    ASSERT_TRUE(waitUntil([&] { return shown(*page).size() == 2; }));
}

TEST_F(BookBlocTest, TheAudiobooksPageFollowsTheAudioStoresDeletions) {
    world.seed({with(owned(1, "Audio"), [](BookModel& b) { b.mtype = "audiobook"; })});
    AudioItemEntity track;
    track.id = 101;
    // The stored track alone makes the audiobook count as downloaded; no file is written in this
    // test.
    await(world.audio->putAudioItems({track}, 1));
    auto page = appWide.copyWith(PageType::audios, QStringLiteral("audiobook"));
    page->add(DownloadedOrAll{true});
    ASSERT_TRUE(waitUntil([&] { return shown(*page) == QList<qint64>{1}; }));

    await(world.audio->deleteAudio(1));  // the catalogue box itself does not change
    // No event is sent to the page after the deletion, so only the audio store's own notification
    // can empty the list.
    ASSERT_TRUE(waitUntil([&] { return shown(*page).isEmpty(); }));
}

TEST_F(BookBlocTest, DiscountPageListsDiscountedTitlesForSaleOfTheChosenType) {
    world.seed(
        {with(book(1, "Sale"), [](BookModel& b) { b.oldPrice = "20000"; }),
         with(book(2, "Audio sale", "audiobook"), [](BookModel& b) { b.oldPrice = "20000"; }),
         book(3, "Full price"),
         with(owned(4, "Owned"), [](BookModel& b) { b.oldPrice = "20000"; })});
    // The null type leaves books and audiobooks together. Title 3 is at full price and title 4 is
    // already owned, so 1 and 2 remain.
    auto page = appWide.copyWith(PageType::discount, QString());
    page->add(GetPagination{1});
    ASSERT_TRUE(waitUntil([&] { return shown(*page) == QList<qint64>{1, 2}; }));
    page->add(TypeChanged{"audiobook"});
    page->add(GetPagination{1});
    ASSERT_TRUE(waitUntil([&] { return shown(*page) == QList<qint64>{2}; }));
}

TEST_F(BookBlocTest, BookSelectedPrefersTheStoredRecord) {
    world.seed({with(book(1, "Stored"), [](BookModel& b) { b.purchased = 1; })});
    // Id 1 is in the store, so the stored record replaces the copy carried by the event. Id 77
    // below is not, so there the event's own copy is used.
    appWide.add(BookSelected{book(1, "Stale copy")});
    ASSERT_TRUE(waitUntil([&] { return appWide.state().book.title == "Stored"; }));
    appWide.add(BookSelected{book(77, "Not stored")});
    ASSERT_TRUE(waitUntil([&] { return appWide.state().book.id == 77; }));
}

TEST(BookBlocSaveAsRead, MarksTheTitleReadOnlyWhenTheServerAgrees) {
    // Uses a simulator of its own, so the read marks do not change the account data other tests
    // see.
    CatalogueWorld world(privateSimulator());
    world.seed({book(5, "Read me")});
    BookBloc bloc{*world.repository, *world.books, *world.audio};
    struct Outcome {
        bool success = false;
        QString error;
        bool done = false;
    };
    auto save = [&](qint64 id) {
        // The callbacks refer to this local by reference, so it has to stay alive until done is
        // set; the caller then gets a copy.
        Outcome outcome;
        bloc.add(SaveAsRead{id, [&] { outcome.success = outcome.done = true; },
                            [&](const QString& text) {
                                outcome.error = text;
                                outcome.done = true;
                            }});
        waitUntil([&] { return outcome.done; });
        return outcome;
    };

    const Outcome signedOut = save(5);
    EXPECT_FALSE(signedOut.success);
    EXPECT_FALSE(signedOut.error.isEmpty());
    // The local mark must wait for the server's consent; setting it first would leave title 5 read
    // after a refusal.
    EXPECT_FALSE(world.books->getBookById(5)->read);

    world.signIn();
    EXPECT_TRUE(save(5).success);
    EXPECT_TRUE(world.books->getBookById(5)->read);
    EXPECT_FALSE(save(9999).success) << "a title the server does not know";
}

TEST(BookBlocSaveAsRead, APageMachineThatEndsWhileTheServerAnswersLeavesTheMarkToTheStore) {
    SimulatorProcess& simulator = privateSimulator();
    CatalogueWorld world(simulator);
    world.seed({book(6, "Read on a closed page")});
    world.signIn();
    BookBloc appWide{*world.repository, *world.books, *world.audio};
    auto page = appWide.copyWith(PageType::books);
    bool actionRun = false;
    // Holding the answer back for 300 ms leaves time to destroy the page while the request is
    // still open.
    simulator.armFault("/api/v1/user/read", "delay:300");
    page->add(SaveAsRead{6, [&] { actionRun = true; }, [&](const QString&) { actionRun = true; }});
    // The order matters: without these turns of the loop the page could be gone before its event
    // had sent anything.
    drainEvents();  // the request is on its way
    page.reset();

    // The store, which outlives the page, still records the mark when the answer arrives.
    ASSERT_TRUE(waitUntil([&] { return world.books->getBookById(6)->read; }));
    // Gives a late callback the chance to run before the test claims that none did.
    drainEvents(20);
    EXPECT_FALSE(actionRun) << "the page that asked is gone";
}

}  // namespace book_bloc_test
