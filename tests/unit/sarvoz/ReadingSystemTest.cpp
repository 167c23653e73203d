/*
 * Checks the staged reading list and the pages that combine it, or the featured author's titles,
 * with the local catalogue. The list's records are tested on their own first, then ReadingSystem
 * joins them with the stored books to show what is read and what can be opened. SarvozBooks splits
 * the same catalogue into rows and a searchable grid. CatalogueWorld supplies the storage, and the
 * tests change it after the page objects are built to see that these follow.
 */
#include <gtest/gtest.h>

#include "../books/CatalogueWorld.h"
#include "features/books/data/RecordFormatError.h"
#include "features/sarvoz/data/ReadingSystemList.h"
#include "features/sarvoz/presentation/ReadingSystem.h"
#include "features/sarvoz/presentation/SarvozBooks.h"

namespace reading_system_test {

using namespace catalogue_test;

namespace {

QList<qint64> stageIds(const QVariantMap& stage) {
    QList<qint64> list;
    for (const QVariant& book : stage.value("books").toList())
        list.append(book.toMap().value("bookId").toLongLong());
    return list;
}

// Author id 2 is what puts a book in the SarvozBooks lists; a plain book() stays out of them, like
// book 4 in the last test.
BookModel featured(qint64 id, const QString& title, const QString& mtype = "book") {
    return with(book(id, title, mtype), [](BookModel& record) { record.authorId = 2; });
}

}  // namespace

TEST(ReadingSystemList, DeliversSixStagesOf106TitlesInReadingOrder) {
    const QList<BookEntity>& records = ReadingSystemList::records();
    ASSERT_EQ(records.size(), 106);
    QList<int> counts(6, 0);
    qint64 previousStage = 0;
    for (const BookEntity& record : records) {
        // These two checks also keep the index into counts within 0 to 5, so they must stop the
        // test rather than just record a failure.
        ASSERT_GE(record.categoryId, previousStage) << "stages are contiguous, 0 to 5";
        ASSERT_LE(record.categoryId, 5);
        previousStage = record.categoryId;
        ++counts[record.categoryId];
        EXPECT_FALSE(record.title.isEmpty()) << record.id;
        EXPECT_EQ(record.authorId, -1);
        EXPECT_EQ(record.purchased, 0);
        EXPECT_EQ(record.author, ReadingSystemList::kFeaturedAuthorName);
    }
    EXPECT_EQ(counts, (QList<int>{17, 26, 24, 23, 11, 5}));
    EXPECT_EQ(records.first().id, 213);
    EXPECT_EQ(records[43].id, 201);  // the third stage begins after 17 + 26 titles
    EXPECT_EQ(records.last().id, 180);

    // Three ways to be malformed: an object instead of an array, a record without its category_id,
    // and an id given as text.
    for (const char* bad : {R"({"id": 1})", R"([{"id": 1}])", R"([{"id": "1", "category_id": 0}])"})
        EXPECT_THROW(ReadingSystemList::parse(bad), RecordFormatError) << bad;
}

TEST(ReadingSystem, MarksTitlesTheCatalogueHoldsAsReadAsSoonAsTheyAreStored) {
    CatalogueWorld world;
    world.seed({featured(213, "Ўқишни севган бола"), featured(212, "Биринчи саҳифа"),
                with(featured(20, "Меҳр кўзгуси"), [](BookModel& r) { r.read = true; })});
    ReadingSystem page(*world.books, ReadingSystemList::records());

    const QVariantList stages = page.stages();
    ASSERT_EQ(stages.size(), 6);
    const QVariantMap first = stages.first().toMap();
    EXPECT_EQ(first.value("label"), "read_system.first");
    EXPECT_EQ(first.value("count"), 17);
    // The one read title is book 20, seeded as read; 213 and 212 are stored but unread.
    EXPECT_EQ(first.value("readCount"), 1);
    EXPECT_EQ(stageIds(first).mid(0, 3), (QList<qint64>{213, 212, 185}));
    EXPECT_EQ(stages.last().toMap().value("label"), "read_system.erkin");

    // Asks the page for its stages at every call. The stages variable above is a copy taken
    // earlier and would not show the change made by saveAsRead.
    auto entry = [&](int index) {
        return page.stages().first().toMap()["books"].toList()[index].toMap();
    };
    EXPECT_FALSE(entry(0).value("read").toBool());
    EXPECT_TRUE(entry(0).value("inCatalogue").toBool());
    // 185 is not in the catalogue: listed with its own title, unread, and not openable.
    EXPECT_FALSE(entry(2).value("inCatalogue").toBool());
    EXPECT_EQ(entry(2).value("title"), "Onamning ertaklari");  // the start locale is Uzbek Latin

    await(world.books->saveAsRead(213));
    EXPECT_TRUE(entry(0).value("read").toBool());
    // Book 20 from the seed and now 213.
    EXPECT_EQ(page.readCount(), 2);
}

TEST(SarvozBooks, ListsTheFeaturedAuthorsTitlesAndFiltersTheAllTitlesGridByTheLastSearch) {
    CatalogueWorld world;
    world.seed({featured(1, "Сабр дарахти"), featured(2, "Kitob va hayot"),
                featured(3, "Овозли китоб", "audiobook"), book(4, "Boshqa muallif kitobi")});
    SarvozBooks books(*world.books);
    EXPECT_EQ(ids(books.books()->books()), (QList<qint64>{1, 2}));
    EXPECT_EQ(ids(books.audios()->books()), (QList<qint64>{3}));
    // The grid leaves out the audiobook 3 as well as book 4 by another author.
    EXPECT_EQ(ids(books.allBooks()->books()), (QList<qint64>{1, 2}));

    // Any page's search filters the grid, in either script; an empty one lists all again.
    world.books->search({"КИТОБ", PageType::books});
    // The Cyrillic query finds the Latin title "Kitob va hayot". Book 3 also contains the word but
    // is an audiobook.
    EXPECT_EQ(ids(books.allBooks()->books()), (QList<qint64>{2}));
    world.books->search({"sabr", PageType::none});
    EXPECT_EQ(ids(books.allBooks()->books()), (QList<qint64>{1}));

    // A new title of the author appears in its row and, when it matches, in the grid.
    world.seed({featured(5, "Sabr va matonat")});
    // The last search, "sabr", is still in force: the row ignores it and gains book 5, while the
    // grid shows only the two matching titles.
    EXPECT_EQ(ids(books.books()->books()), (QList<qint64>{1, 2, 5}));
    EXPECT_EQ(ids(books.allBooks()->books()), (QList<qint64>{1, 5}));
    world.books->search({"", PageType::none});
    EXPECT_EQ(books.allBooks()->count(), 3);
}

}  // namespace reading_system_test
