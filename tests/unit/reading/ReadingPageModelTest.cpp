/*
 * Tests what the reader screen is given for a book: lists of plain values from ReadingBloc and
 * page rows from its ReadingPageModel. The fixture loads a four-page book before a test begins.
 * Queries and bookmarks then go in through the bloc's methods, and the tests wait for its
 * properties to change before they look at the rows. Signal spies check that a change is announced
 * where it happened and nowhere else.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include "AsyncTest.h"
#include "BookFiles.h"
#include "features/reading/presentation/ReadingBloc.h"
#include "features/reading/presentation/ReadingPageModel.h"
#include "features/reading/presentation/ReadingTexts.h"

namespace reading_page_model_test {

using namespace reading_test;

namespace {

// What the reader screen sees of an open book: the page rows and the lists as plain values.
class ReadingScreenSurface : public ::testing::Test {
protected:
    ReadingScreenSurface() {
        path = files.write("20.db",
                           {"<p>Birinchi китоб</p>", "<p>Ikkinchi</p>", "<p>Uchinchi КИТОБ</p>",
                            "<p>To'rtinchi</p>"},
                           {{0, "Kirish"}, {2, "Davomi"}});
        bloc.start(path);
        // EXPECT is used because ASSERT contains a return statement, which a constructor does not
        // allow.
        EXPECT_TRUE(waitUntil([&] { return bloc.status() == SubmissionStatus::success; }));
    }

    QString html(int row) const {
        // pages() is not a const method, while this helper is, hence the cast.
        ReadingPageModel* pages = const_cast<ReadingBloc&>(bloc).pages();
        return pages->data(pages->index(row), ReadingPageModel::HtmlRole).toString();
    }

    BookFiles files;
    QString path;
    ReadingBloc bloc;
    // Attached before the constructor body starts the loading, so it watches the rows arrive. With
    // Fatal, a breach of the model rules ends the run at once. It stands below the bloc in order
    // to be destroyed before the model it observes.
    QAbstractItemModelTester tester{bloc.pages(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal};
};

}  // namespace

TEST_F(ReadingScreenSurface, ListsAreGivenAsPlainValues) {
    EXPECT_EQ(bloc.pageCount(), 4);
    EXPECT_EQ(bloc.savedPageIndex(), 0);
    const QVariantList sections = bloc.sections();
    ASSERT_EQ(sections.size(), 2);
    EXPECT_EQ(sections[1].toMap().value("pageNumber").toInt(), 2);
    EXPECT_EQ(sections[1].toMap().value("name").toString(), "Davomi");
    EXPECT_EQ(bloc.pageText(2), "<p>Uchinchi КИТОБ</p>");
    // Indexes count from 0, so 4 is the first one past the four pages.
    EXPECT_EQ(bloc.pageText(4), QString()) << "outside the book";

    // Both spies are created after loading, so the counts below belong to the bookmark alone.
    QSignalSpy bookmarksChanged(&bloc, &ReadingBloc::bookmarksChanged);
    QSignalSpy sectionsChanged(&bloc, &ReadingBloc::sectionsChanged);
    // -1 stands for a page without a bookmark.
    EXPECT_EQ(bloc.bookmarkIdOnPage(3), -1);
    bloc.addBookmark(3, bloc.pageText(3));
    ASSERT_TRUE(waitUntil([&] { return bloc.bookmarks().size() == 1; }));
    const QVariantMap bookmark = bloc.bookmarks()[0].toMap();
    EXPECT_EQ(bookmark.value("pageNumber").toInt(), 3);
    EXPECT_EQ(bloc.bookmarkIdOnPage(3), bookmark.value("id").toLongLong());
    EXPECT_EQ(bloc.bookmarkIdOnPage(2), -1);
    EXPECT_EQ(bookmarksChanged.count(), 1);
    EXPECT_EQ(sectionsChanged.count(), 0) << "an unchanged list does not signal";

    bloc.removeBookmark(bookmark.value("id").toLongLong());
    ASSERT_TRUE(waitUntil([&] { return bloc.bookmarks().isEmpty(); }));
}

TEST_F(ReadingScreenSurface, SearchResultsArePageIndexesAndPagesFollowTheQueryInPlace) {
    ReadingPageModel* pages = bloc.pages();
    QSignalSpy reset(pages, &QAbstractItemModel::modelReset);
    QSignalSpy changed(pages, &QAbstractItemModel::dataChanged);
    struct Case {
        const char* query;
        // Zero-based rows, not page ids: "kitob" stands in the pages with ids 1 and 3, which are
        // the indexes 0 and 2.
        QVariantList indexes;
    };
    for (const Case& c : {Case{"kitob", {0, 2}}, Case{"ikkinchi", {1}}, Case{"yo'q", {}}}) {
        bloc.search(QString::fromUtf8(c.query));
        ASSERT_TRUE(waitUntil([&] { return bloc.query() == QString::fromUtf8(c.query); }));
        drainEvents();
        EXPECT_EQ(bloc.searchResult(), c.indexes) << c.query;
    }
    EXPECT_EQ(reset.count(), 0) << "a query never rebuilds the list";
    // One signal for each of the three queries, including the one that finds nothing, since marks
    // left by the query before it must go.
    EXPECT_EQ(changed.count(), 3);

    bloc.search("kitob");
    ASSERT_TRUE(waitUntil([&] { return bloc.query() == "kitob"; }));
    EXPECT_EQ(html(0), ReadingTexts::paperHtml("<p>Birinchi китоб</p>", "kitob", "uz"));
    EXPECT_TRUE(html(2).contains(ReadingTexts::kMatchOpen));
    // Row 1 matched "ikkinchi" earlier, so this also shows that old marks do not stay behind.
    EXPECT_FALSE(html(1).contains(ReadingTexts::kMatchOpen));
}

TEST_F(ReadingScreenSurface, TheSpacerRowComesAndGoesAfterTheLastPage) {
    ReadingPageModel* pages = bloc.pages();
    ASSERT_EQ(pages->rowCount(), 4);
    pages->setWithSpacer(true);
    ASSERT_EQ(pages->rowCount(), 5);
    // With four pages at rows 0 to 3, the spacer takes row 4. It has no text and does not count as
    // a page, so rowCount() is 5 while pageCount() stays 4.
    EXPECT_TRUE(pages->data(pages->index(4), ReadingPageModel::IsSpacerRole).toBool());
    EXPECT_FALSE(pages->data(pages->index(3), ReadingPageModel::IsSpacerRole).toBool());
    EXPECT_EQ(pages->data(pages->index(4), ReadingPageModel::HtmlRole).toString(), QString());
    EXPECT_EQ(pages->pageCount(), 4);
    pages->setWithSpacer(false);
    EXPECT_EQ(pages->rowCount(), 4);
}

// Stands outside the fixture, whose constructor expects its book to load.
TEST(ReadingScreenFailure, ABrokenFileGivesNoPagesAndAReason) {
    BookFiles files;
    ReadingBloc bloc;
    bloc.start(files.folder.write("21.db", "plain text"));
    ASSERT_TRUE(waitUntil([&] { return bloc.status() == SubmissionStatus::failure; }));
    EXPECT_FALSE(bloc.error().isEmpty());
    EXPECT_EQ(bloc.pages()->rowCount(), 0);
    EXPECT_TRUE(bloc.searchResult().isEmpty());
}

}  // namespace reading_page_model_test
