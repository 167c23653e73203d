/*
 * Checks that the favourites and read-books pages recompute their lists when the shared book
 * store, the search or the page's own buttons change. The tests change the store or search, then
 * read the page's ids straight away, so the update has to arrive without a reload.
 */
#include <gtest/gtest.h>

#include "../books/CatalogueWorld.h"
#include "features/bookmarks/presentation/BookmarksList.h"
#include "features/my_read_book/presentation/MyReadBooksList.h"

namespace library_lists_test {

using namespace catalogue_test;

namespace {

class LibraryListsTest : public ::testing::Test {
protected:
    // Book 2 is the one audiobook, and book 4 is left out of the favourites so that a page listing
    // the whole store would fail.
    LibraryListsTest() {
        world.seed({book(1, QStringLiteral("Китоб"), "book"), book(2, "Audio kitob", "audiobook"),
                    book(3, "Boshqa", "book"), book(4, "Not a favourite", "book")});
        for (qint64 id : {1, 2, 3})
            await(world.books->addToFavorite(id));
    }

    CatalogueWorld world;
};

}  // namespace

// The book button switches between e-books alone and both kinds, while the audio button leaves
// audiobooks alone. From there the book button goes back to e-books, not to both.
TEST_F(LibraryListsTest, FavouritesFollowTheChoicesTheStoreAndTheSearch) {
    BookmarksList page(*world.books);
    auto shown = [&] { return ids(page.books()->books()); };
    EXPECT_EQ(shown(), (QList<qint64>{1, 3})) << "e-books only at first";
    page.pressBooks();
    EXPECT_EQ(shown(), (QList<qint64>{1, 2, 3})) << "both kinds";
    page.pressBooks();
    EXPECT_EQ(shown(), (QList<qint64>{1, 3}));
    page.pressAudios();
    EXPECT_EQ(shown(), QList<qint64>{2});
    page.pressBooks();

    await(world.books->removeFromFavorite(3));
    EXPECT_EQ(shown(), QList<qint64>{1}) << "the store change recomputes the page";

    world.books->search({"kitob", PageType::bookmarks});
    EXPECT_EQ(shown(), QList<qint64>{1}) << "kitob finds китоб";
    page.pressBooks();
    EXPECT_EQ(shown(), (QList<qint64>{1, 2}));
    world.books->search({"kitob", PageType::shopping});
    EXPECT_TRUE(shown().isEmpty()) << "a search for another page empties the favourites";
    // An empty search text brings the favourites back even though it is aimed at another page.
    world.books->search({"", PageType::shopping});
    EXPECT_EQ(shown(), (QList<qint64>{1, 2}));
}

TEST_F(LibraryListsTest, ReadBooksAppearWhenMarkedAndIgnoreOtherPagesSearches) {
    MyReadBooksList page(*world.books);
    auto shown = [&] { return ids(page.books()->books()); };
    EXPECT_TRUE(shown().isEmpty());
    await(world.books->saveAsRead(1));
    await(world.books->saveAsRead(3));
    EXPECT_EQ(shown(), (QList<qint64>{1, 3})) << "listed without a restart";

    world.books->search({QStringLiteral("КИТОБ"), PageType::myReadBooks});
    EXPECT_EQ(shown(), QList<qint64>{1});
    // No title contains zzz, so the full list shows that this search is ignored and that the
    // page's earlier one no longer narrows it.
    world.books->search({"zzz", PageType::bookmarks});
    EXPECT_EQ(shown(), (QList<qint64>{1, 3}));
}

}  // namespace library_lists_test
