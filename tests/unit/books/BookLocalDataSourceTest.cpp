/*
 * Checks the local book store's rules for merging fetched records, setting flags, sorting, and
 * filtering and searching the shop and library lists. Each test gets a CatalogueWorld of its own,
 * fills it through the same putAll merge that the first test examines, and waits for each
 * asynchronous write before reading back. The lists depend on more than the book records: the
 * featured-author setting, book files on disk and stored audio tracks also decide what is
 * returned.
 */
#include <gtest/gtest.h>

#include "CatalogueWorld.h"
#include "features/books/domain/TitleMatch.h"

namespace book_local_data_source_test {

using namespace catalogue_test;

namespace {

class BookLocalDataSourceTest : public ::testing::Test {
protected:
    CatalogueWorld world;
    // Members are built in the order they are declared, so world has to stay above this reference,
    // which is bound to the store that world owns.
    BookLocalDataSource& store = *world.books;

    BookEntity stored(qint64 id) { return store.getBookById(id).value_or(BookEntity()); }
};

BookModel owned(qint64 id, const QString& title, const QString& mtype = "book") {
    return with(book(id, title, mtype), [](BookModel& b) { b.purchased = 1; });
}

}  // namespace

TEST_F(BookLocalDataSourceTest, MergeKeepsLocalFlagsSkipsQqAndDeletesNothing) {
    world.seed({book(1, "Old title"), book(2, "Downloaded"), book(3, "Plain", "audiobook"),
                book(6, "Downloaded, old title")});
    await(store.addToFavorite(1));
    await(store.addToDownloads(2));
    await(store.addToDownloads(6));
    const BookEntity untouched = stored(3);

    bool sawWrite = false;
    QObject::connect(&store, &BookLocalDataSource::changed, [&] {
        sawWrite = store.getBookById(5).has_value();  // the message comes after the write
    });
    // The incoming records carry no favourite or downloaded flag, so books 1 and 6 keep theirs
    // only if the merge takes these flags from the stored records. Title and purchased come from
    // the incoming side.
    await(store.putAll({with(book(1, "New title"), [](BookModel& b) { b.purchased = 1; }),
                        with(book(4, "Qoraqalpoq"), [](BookModel& b) { b.lang = "qq"; }),
                        book(5, "First copy"), book(5, "Second copy", "app"),
                        book(6, "Downloaded, new title")}));

    EXPECT_TRUE(sawWrite);
    EXPECT_EQ(stored(1).title, "New title");
    EXPECT_TRUE(stored(1).isFavorite);
    EXPECT_EQ(stored(1).purchased, 1);
    EXPECT_TRUE(stored(2).downloaded) << "absent from the list: stays as it was";
    EXPECT_EQ(stored(6).title, "Downloaded, new title");
    EXPECT_TRUE(stored(6).downloaded) << "listed again: keeps its downloaded flag";
    EXPECT_EQ(stored(3), untouched);
    EXPECT_FALSE(store.getBookById(4).has_value()) << "qq titles are never kept";
    EXPECT_EQ(stored(5).title, "Second copy") << "a later duplicate wins";

    await(store.putAll({with(book(9, "Only qq"), [](BookModel& b) { b.lang = "qq"; })}));
    EXPECT_FALSE(store.getBookById(9).has_value());
}

TEST_F(BookLocalDataSourceTest, FlagSettersIgnoreAbsentIdsAndNotifyAsTheyShould) {
    world.seed({book(1, "A"), book(2, "B")});
    QSignalSpy changes(&store, &BookLocalDataSource::changed);
    QList<BookmarkActionEntity> favorites;
    QObject::connect(&store, &BookLocalDataSource::favoriteChanged,
                     [&](const BookmarkActionEntity& action) { favorites.append(action); });

    for (qint64 absent : {99}) {
        await(store.purchased(absent));
        await(store.saveAsRead(absent));
        await(store.addToFavorite(absent));
        await(store.addToDownloads(absent));
    }
    EXPECT_EQ(world.bookBox().size(), 2);
    EXPECT_EQ(changes.count() + favorites.count(), 0);

    await(store.purchased(1));
    await(store.saveAsRead(2));
    await(store.addToDownloads(2));
    await(store.addToFavorite(2));
    await(store.removeFromFavorite(2));
    EXPECT_EQ(changes.count(), 1) << "only the purchase is announced on the change channel";
    EXPECT_EQ(favorites, (QList<BookmarkActionEntity>{BookmarkActionEntity{2, true},
                                                      BookmarkActionEntity{2, false}}));
    EXPECT_EQ(stored(1).purchased, 1);
    EXPECT_TRUE(stored(2).read && stored(2).downloaded && !stored(2).isFavorite);
    EXPECT_EQ(ids(store.getMyReadBooks()), QList<qint64>{2});
}

TEST_F(BookLocalDataSourceTest, SortsByDateNameAndPriceInBothDirections) {
    // Prices are texts but compare as numbers: 300, 0 and 1000 give the ascending order 2, 1, 3.
    // Compared as text, 1000 would come before 300.
    QList<BookEntity> list = {
        with(book(1, QStringLiteral("Бобур")),
             [](BookModel& b) {
                 b.updated = "2023-02-01";
                 b.pricesum = "300";
             }),
        with(book(2, "Alisher"),
             [](BookModel& b) {
                 b.updated = "2023-03-01";
                 b.pricesum = "abc";  // counts as 0
             }),
        with(book(3, "Choli"),
             [](BookModel& b) {
                 b.updated = "2023-01-01";
                 b.pricesum = "1000";
             }),
    };
    struct Case {
        std::optional<SortingType> type;
        bool ascending;
        QList<qint64> order;
    };
    // With no sorting type the order is by date: January, February, March gives 3, 1, 2.
    const Case cases[] = {
        {std::nullopt, true, {3, 1, 2}},         {SortingType::byDate, false, {2, 1, 3}},
        {SortingType::byName, true, {2, 1, 3}},  // Бобур sorts as Bobur
        {SortingType::byName, false, {3, 1, 2}}, {SortingType::byPrice, true, {2, 1, 3}},
        {SortingType::byPrice, false, {3, 1, 2}}};
    for (const Case& c : cases) {
        // sortBooks works in place, so each case starts from the order the last one left. No two
        // books tie in date, name or price, so the expected order does not depend on that.
        store.sortBooks(list, c.ascending, c.type);
        EXPECT_EQ(ids(list), c.order) << sortingTypeToInt(c.type) << " " << c.ascending;
    }
}

TEST_F(BookLocalDataSourceTest, ShopListsTitlesForSaleAndTheLibraryOwnedOnes) {
    // Only differences from the helper's defaults are written out: author 5, price 10000, no old
    // price. Book 4 drops out of the shop for its empty price, 5 and 6 because they are owned.
    world.seed({
        book(1, "Kitob", "book"),
        with(book(2, "Audio"), [](BookModel& b) { b.mtype = "audiobook"; }),
        with(book(3, "Sale"), [](BookModel& b) { b.oldPrice = "20000"; }),
        with(book(4, "Free of price"), [](BookModel& b) { b.pricesum = ""; }),
        owned(5, "Mine"),
        with(owned(6, "Featured"), [](BookModel& b) { b.authorId = 2; }),
        with(book(7, "Featured for sale"), [](BookModel& b) { b.authorId = 2; }),
    });
    EXPECT_EQ(ids(store.getShoppingBooks(false, "", "")), (QList<qint64>{1, 2, 3, 7}));
    EXPECT_EQ(ids(store.getShoppingBooks(false, "", "audiobook")), (QList<qint64>{2}));
    // The first argument narrows the shop to discounted titles; only book 3 has an old price,
    // 20000 against 10000.
    EXPECT_EQ(ids(store.getShoppingBooks(true, "", "")), (QList<qint64>{3}));
    EXPECT_EQ(ids(store.getShoppingBooks(true, "", "audiobook")), (QList<qint64>{}));
    EXPECT_EQ(ids(store.getBoughtBooks(false, "", "book")), (QList<qint64>{5, 6}));

    // No record is written again after this, so the lists have to apply the setting when they are
    // asked for. Author 2 has book 7 for sale and book 6 in the library.
    world.setOnlyFeaturedAuthor(true);
    EXPECT_EQ(ids(store.getShoppingBooks(false, "", "")), (QList<qint64>{7}));
    EXPECT_EQ(ids(store.getBoughtBooks(false, "", "")), (QList<qint64>{6}));

    // One matching book makes one page, so the request for page 8 is brought back to page 1.
    const auto page = store.getBooksPagination(8, false, "", {});
    EXPECT_EQ(page.currentPage, 1);
    EXPECT_EQ(page.totalCount, 1);
    EXPECT_EQ(page.pageCount, 1);
}

TEST_F(BookLocalDataSourceTest, DownloadedFilterLooksAtBookFilesAndStoredTracks) {
    // No step here sets a downloaded flag, so the filter's answers come from the file and the
    // track alone.
    world.seed({owned(1, "E-book"), owned(2, "Audio", "audiobook"), owned(3, "App", "app")});
    world.writeBookFile(1);
    AudioItemEntity track;
    track.id = 201;
    // The second argument is the audiobook's id, which ties track 201 to book 2.
    await(world.audio->putAudioItems({track}, 2));

    EXPECT_EQ(ids(store.getBoughtBooks(true, "", "book")), QList<qint64>{1});
    EXPECT_EQ(ids(store.getBoughtBooks(true, "", "audiobook")), QList<qint64>{2});
    EXPECT_EQ(ids(store.getBoughtBooks(true, "", "")), (QList<qint64>{1, 2, 3}))
        << "no download condition for other types";

    QFile::remove(FileService::instance().getBookPath(1));
    await(world.audio->deleteAudio(2));
    EXPECT_TRUE(store.getBoughtBooks(true, "", "book").isEmpty());
    EXPECT_TRUE(store.getBoughtBooks(true, "", "audiobook").isEmpty());
}

TEST_F(BookLocalDataSourceTest, SearchIgnoresCaseAndScript) {
    world.seed({book(1, QStringLiteral("Китоблар олами")), book(2, "Yangi KITOB"),
                book(3, "Boshqa"), book(4, QStringLiteral("Шеърлар"))});
    EXPECT_EQ(ids(store.getShoppingBooks(false, "kitob", "")), (QList<qint64>{1, 2}));
    EXPECT_EQ(ids(store.getShoppingBooks(false, QStringLiteral("КИТОБ"), "")),
              (QList<qint64>{1, 2}));
    // The match may lie inside the title: olam is found in the second word of book 1.
    EXPECT_EQ(ids(store.getShoppingBooks(false, "olam", "")), QList<qint64>{1});
    // This call takes a key made by TitleMatch::key, where getShoppingBooks takes the typed text.
    EXPECT_EQ(ids(store.getBooksByAuthor(5, TitleMatch::key("kitob"), "book")),
              (QList<qint64>{1, 2}));
    EXPECT_TRUE(store.getBooksByAuthor(5, {}, "audiobook").isEmpty());

    // A title renamed by a merge is found under its new name at once.
    await(store.putAll({book(3, "Kitobxon")}));
    EXPECT_EQ(ids(store.getShoppingBooks(false, "kitob", "")), (QList<qint64>{1, 2, 3}));
}

}  // namespace book_local_data_source_test
