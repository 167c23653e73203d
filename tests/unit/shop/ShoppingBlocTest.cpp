/*
 * Drives the shop's state machine with events and checks the list it shows. Books come either from
 * the simulator's media endpoint or from records seeded into the local catalogue, and the bloc
 * filters and sorts them into its state. Events are handled asynchronously, so each test waits for
 * a state before it sends the next event.
 */
#include <gtest/gtest.h>

#include "../books/CatalogueWorld.h"
#include "features/shop/presentation/ShoppingBloc.h"

namespace shopping_bloc_test {

using namespace catalogue_test;
using namespace shopping_event;

namespace {

class ShoppingBlocTest : public ::testing::Test {
protected:
    // The members are already built when this body runs, so requests made while building them are
    // not counted by mediaRequests.
    ShoppingBlocTest() {
        SimulatorProcess::shared().clearFaults();
        SimulatorProcess::shared().clearRequests();
    }
    // The simulator process is shared, so a fault left armed would hit later tests.
    ~ShoppingBlocTest() override { SimulatorProcess::shared().clearFaults(); }

    QList<qint64> shown() const { return ids(shop.state().paginationData.items); }
    int mediaRequests() const {
        return static_cast<int>(SimulatorProcess::shared().requests("/api/v2/media").size());
    }

    CatalogueWorld world;
    // Built from references into world, so it has to be declared after it; it is then also
    // destroyed first.
    ShoppingBloc shop{*world.repository, *world.books};
};

}  // namespace

TEST_F(ShoppingBlocTest, FirstStartShowsNothingThenTheFetchedShopNewestFirst) {
    world.signIn();
    shop.add(Started{false});
    ASSERT_TRUE(waitUntil([&] { return !shown().isEmpty(); }));

    const QList<BookEntity> items = shop.state().paginationData.items;
    EXPECT_EQ(shop.state().paginationData.pageSize, ShoppingBloc::kPageSize);
    for (qsizetype i = 1; i < items.size(); ++i)
        EXPECT_GE(items[i - 1].updated, items[i].updated) << "newest text first";
    for (const BookEntity& book : items) {
        EXPECT_NE(book.purchased, 1) << book.id << ": the signed-in user owns it";
        EXPECT_FALSE(book.pricesum.isEmpty());
    }
    // The user's own books were fetched and stored too; the shop just leaves them out.
    EXPECT_FALSE(world.books->getBoughtBooks(false, "", "").isEmpty());
    EXPECT_EQ(shop.state().status, SubmissionStatus::success);
}

TEST_F(ShoppingBlocTest, AConditionalStartWithACachedListAsksNothingAndFailuresKeepTheList) {
    world.seed({book(900, "Cached")});
    shop.add(Started{true});
    ASSERT_TRUE(waitUntil([&] { return shown() == QList<qint64>{900}; }));
    // Gives an unwanted request time to be made before the count is checked.
    drainEvents(20);
    EXPECT_EQ(mediaRequests(), 0);

    SimulatorProcess::shared().armFault("/api/v2/media", "wrong-types");
    shop.add(Started{false});
    ASSERT_TRUE(waitUntil([&] { return mediaRequests() == 1; }));
    // The request is recorded before its answer has been handled, so the events are drained before
    // checking that the list survived.
    drainEvents(50);
    EXPECT_EQ(shown(), QList<qint64>{900});
    EXPECT_EQ(world.bookBox().size(), 1) << "a malformed answer merges nothing";
    EXPECT_TRUE(waitUntil([&] { return shop.state().status == SubmissionStatus::failure; }))
        << "so that an empty shop can say it could not fetch the catalogue";
}

TEST_F(ShoppingBlocTest, MediaChoicesSortingSearchAndTheFeaturedAuthorRestriction) {
    world.seed({book(1, "Kitob bir", "book"), book(2, "Audio kitob", "audiobook"),
                with(book(3, "Featured"), [](BookModel& b) { b.authorId = 2; }),
                with(book(4, "No price"), [](BookModel& b) { b.pricesum = ""; })});
    shop.add(GetPagination{1});
    // Three of the four seeded books: the one without a price is not for sale and stays hidden.
    ASSERT_TRUE(waitUntil([&] { return shown().size() == 3; }));

    shop.pressBooks();
    ASSERT_TRUE(waitUntil([&] { return shop.state().bookType == BookType::book; }));
    EXPECT_EQ(shown(), (QList<qint64>{3, 1}));
    // Pressing the chosen medium again returns to all media.
    shop.pressBooks();
    ASSERT_TRUE(waitUntil([&] { return shop.state().bookType == BookType::all; }));
    shop.pressAudios();
    ASSERT_TRUE(waitUntil([&] { return shown() == QList<qint64>{2}; }));
    shop.pressAudios();
    ASSERT_TRUE(waitUntil([&] { return shop.state().bookType == BookType::all; }));

    world.books->search({"KITOB", PageType::shopping});
    ASSERT_TRUE(waitUntil([&] { return shown().size() == 2; }));
    shop.add(SortingTypeSelected{SortingType::byName});
    ASSERT_TRUE(waitUntil([&] {
        // Descending by name puts "Kitob bir" (1) before "Audio kitob" (2); ascending order would
        // give 2, 1.
        return shown() == QList<qint64>{1, 2};
    })) << "the shop starts descending; a new sorting type keeps the direction";

    world.books->search({"", PageType::shopping});
    world.setOnlyFeaturedAuthor(true);
    shop.add(GetPagination{1});
    ASSERT_TRUE(waitUntil([&] { return shown() == QList<qint64>{3}; }));
}

}  // namespace shopping_bloc_test
