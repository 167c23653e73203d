/*
 * Drives ReadingBloc the way a screen would, with events and position saves going in and state and
 * signals coming out. Started loads pages, sections and the saved position from a file made by
 * BookFiles, Searched fills the result list, and the bookmark events change the bookmark list.
 * Work finishes later than the call that asks for it, so the tests poll the state with waitUntil
 * before checking it. What must outlive a bloc is checked by opening the same file with another
 * one.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include "../books/CatalogueWorld.h"

#include "BookFiles.h"
#include "LogCapture.h"
#include "features/reading/presentation/ReadingBloc.h"

namespace reading_bloc_test {

using namespace reading_test;
using namespace reading_event;

namespace {

class ReadingBlocTest : public ::testing::Test {
protected:
    // The word searched for stands in page 1 as lower-case Cyrillic and in page 3 as upper-case
    // Cyrillic and inside the Latin "kitobxon". Pages 2 and 4 lack it, so a search has something
    // to leave out.
    ReadingBlocTest() {
        path = files.write("10.db",
                           {"<p>Bu китоб haqida</p>", "<p>Ikkinchi sahifa</p>",
                            "<p>КИТОБ ва kitobxon</p>", "<p>(qavs) va nuqta.</p>"},
                           {{0, "Kirish"}, {2, "Davomi"}});
    }

    void open(ReadingBloc& bloc) {
        bloc.add(Started{path});
        // A failed ASSERT in a helper leaves the helper and not the test, which then runs on with
        // a book that is not open. The bloc's error is printed to explain what follows.
        ASSERT_TRUE(waitUntil([&] { return bloc.state().status == SubmissionStatus::success; }))
            << bloc.state().error.toStdString();
    }
    static QList<qint64> pageIds(const QList<BookContentEntity>& pages) {
        QList<qint64> ids;
        for (const BookContentEntity& page : pages)
            ids.append(page.pageId);
        return ids;
    }
    QList<qint64> search(ReadingBloc& bloc, const QString& query) {
        bloc.add(Searched{query});
        // A query equal to the current one passes this wait at once, so the event still has to be
        // handled by the draining below. The result of the wait is not checked here: the search
        // test compares state().query itself.
        waitUntil([&] { return bloc.state().query == query; });
        drainEvents();
        return pageIds(bloc.state().searchResult);
    }

    BookFiles files;
    QString path;
};

}  // namespace

TEST_F(ReadingBlocTest, OpensTheBookAtItsSavedPageAndReopensWhereItWasLeft) {
    {
        ReadingBloc bloc;
        // Set up before the book is opened, so that its first entry is the inProgress state, which
        // is over by the time open() returns.
        catalogue_test::StateLog<ReadingBloc> log(bloc);
        open(bloc);
        EXPECT_EQ(log.states.front().status, SubmissionStatus::inProgress);
        EXPECT_EQ(bloc.state().contents.size(), 4);
        EXPECT_EQ(bloc.state().sections.size(), 2);
        EXPECT_EQ(bloc.state().pageData.pageIndex, 0) << "a first opening starts at page 0";
        bloc.saveLastPosition(3);
        // Follows the save without a pause, so the position must reach the file even though the
        // top page has had no time to rest.
        bloc.close();
    }
    ReadingBloc reopened;
    open(reopened);
    EXPECT_EQ(reopened.state().pageData.pageIndex, 3);
}

// Pages passing the top in quick succession are written once, with the last of them: a moment
// later while the book stays open, or when the machine goes without being closed.
TEST_F(ReadingBlocTest, ThePositionIsWrittenOnceTheTopPageRestsAndWhenTheReaderGoes) {
    // Reads the position from the file through a bloc of its own, also while the first bloc still
    // has the book open. Each poll below therefore opens the book anew.
    const auto stored = [&] {
        ReadingBloc reader;
        open(reader);
        return reader.state().pageData.pageIndex;
    };
    {
        ReadingBloc bloc;
        open(bloc);
        // Ends on 2 after passing 3, so the last page is told apart from the highest one.
        for (qint64 page : {1, 2, 3, 2})
            bloc.saveLastPosition(page);
        EXPECT_TRUE(waitUntil([&] { return stored() == 2; }));
        // Neither a wait nor close() follows, which leaves the write of page 1 to the destructor
        // at the end of this scope.
        bloc.saveLastPosition(1);
    }
    EXPECT_EQ(stored(), 1);
}

TEST_F(ReadingBlocTest, SearchFindsTheWordInEitherScriptAndAnyCase) {
    ReadingBloc bloc;
    open(bloc);
    struct Case {
        const char* query;
        QList<qint64> pages;
    };
    // An empty query gives all four pages. Each spelling of "kitob" gives 1 and 3, the brackets in
    // "(qavs)" are matched as plain characters, and a word found nowhere gives an empty list. The
    // numbers are page ids, counted from 1.
    for (const Case& c : {Case{"", {1, 2, 3, 4}}, Case{"kitob", {1, 3}}, Case{"KITOB", {1, 3}},
                          Case{"КИТОБ", {1, 3}}, Case{"китоб", {1, 3}}, Case{"(qavs)", {4}},
                          Case{"NUQTA", {4}}, Case{"yo'q", {}}}) {
        EXPECT_EQ(search(bloc, QString::fromUtf8(c.query)), c.pages) << c.query;
        EXPECT_EQ(bloc.state().query, QString::fromUtf8(c.query));
    }
}

TEST_F(ReadingBlocTest, BookmarksAreListedWithTheirIdsAndRemovedById) {
    ReadingBloc bloc;
    open(bloc);
    bloc.add(AddedToBookmarks{4, "<p>Beshinchi</p>"});
    ASSERT_TRUE(waitUntil([&] { return bloc.state().bookmarks.size() == 1; }));
    // A copy, because the list it comes from is emptied by the removal below while the id is still
    // needed.
    const BookmarkEntity added = bloc.state().bookmarks[0];
    EXPECT_EQ(added.pageNumber, 4);
    EXPECT_GT(added.id, 0);

    bloc.add(RemoveFromBookmarks{added.id});
    ASSERT_TRUE(waitUntil([&] { return bloc.state().bookmarks.isEmpty(); }));
}

// The failure names the kind of fault as a sentence's key; the file and the cause go to the log.
TEST_F(ReadingBlocTest, AFileThatCannotBeReadEndsInFailureWithASentenceAndTheDetailInTheLog) {
    struct Case {
        QString path;
        QString error;
        const char* logged;
    };
    const Case cases[] = {
        {files.folder.write("11.db", "not a book, only text"), ReadingBloc::kFileUnreadable,
         "not a database"},
        {files.folder.filePath("12.db"), ReadingBloc::kFileMissing, "unable to open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        LogCapture log("ebook.reading");
        ReadingBloc bloc;
        // Sent directly, since open() asserts success and these files must fail.
        bloc.add(Started{c.path});
        ASSERT_TRUE(waitUntil([&] { return bloc.state().status == SubmissionStatus::failure; }));
        EXPECT_EQ(bloc.state().error, c.error);
        EXPECT_TRUE(bloc.state().contents.isEmpty());
        const QString logged = log.lines().join('\n');
        EXPECT_TRUE(logged.contains(c.path) && logged.contains(c.logged)) << logged.toStdString();
    }
}

// A book that cannot be written opens; the position it cannot keep is refused once, however
// often the top page changes, and each bookmark request it cannot keep is refused.
TEST_F(ReadingBlocTest, AReadOnlyBookOpensAndSaysOnceThatItsPositionIsNotKept) {
    // The file moves into a locked folder, so the path that open() uses has to follow it.
    path = files.lock(path);
    ReadingBloc bloc;
    // Connected before opening, so a refusal raised by opening alone would be counted and upset
    // the exact counts below.
    QSignalSpy refused(&bloc, &ReadingBloc::saveRefused);
    open(bloc);
    EXPECT_TRUE(bloc.state().readOnly);
    EXPECT_EQ(bloc.state().contents.size(), 4);

    bloc.saveLastPosition(1);
    ASSERT_TRUE(waitUntil([&] { return refused.count() == 1; }));
    for (qint64 page : {2, 3}) {
        bloc.saveLastPosition(page);
        // The wait is meant to run out: it gives a delayed write time to be refused, which an
        // immediate check of the count would miss.
        EXPECT_FALSE(waitUntil([&] { return refused.count() > 1; }, 600)) << page;
    }

    bloc.add(AddedToBookmarks{1, "<p>Ikkinchi sahifa</p>"});
    // Raises the count from 1 to 2, as a bookmark is refused even after the refusal for the
    // position has been given.
    ASSERT_TRUE(waitUntil([&] { return refused.count() == 2; }));
    EXPECT_TRUE(bloc.state().bookmarks.isEmpty());

    ReadingBloc again;  // a new opening of the book says it again
    QSignalSpy refusedAgain(&again, &ReadingBloc::saveRefused);
    open(again);
    again.saveLastPosition(2);
    EXPECT_TRUE(waitUntil([&] { return refusedAgain.count() == 1; }));
}

}  // namespace reading_bloc_test
