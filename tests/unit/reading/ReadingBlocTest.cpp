#include <gtest/gtest.h>

#include "../books/CatalogueWorld.h"
#include "BookFiles.h"
#include "features/reading/presentation/ReadingBloc.h"

namespace reading_bloc_test {

using namespace reading_test;
using namespace reading_event;

namespace {

class ReadingBlocTest : public ::testing::Test {
protected:
    ReadingBlocTest() {
        path = files.write("10.db",
                           {"<p>Bu китоб haqida</p>", "<p>Ikkinchi sahifa</p>",
                            "<p>КИТОБ ва kitobxon</p>", "<p>(qavs) va nuqta.</p>"},
                           {{0, "Kirish"}, {2, "Davomi"}});
    }

    void open(ReadingBloc& bloc) {
        bloc.add(Started{path});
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
        catalogue_test::StateLog<ReadingBloc> log(bloc);
        open(bloc);
        EXPECT_EQ(log.states.front().status, SubmissionStatus::inProgress);
        EXPECT_EQ(bloc.state().contents.size(), 4);
        EXPECT_EQ(bloc.state().sections.size(), 2);
        EXPECT_EQ(bloc.state().pageData.pageIndex, 0) << "a first opening starts at page 0";
        bloc.saveLastPosition(3);
        bloc.close();
    }
    ReadingBloc reopened;
    open(reopened);
    EXPECT_EQ(reopened.state().pageData.pageIndex, 3);
}

// Pages passing the top in quick succession are written once, with the last of them: a moment
// later while the book stays open, or when the machine goes without being closed.
TEST_F(ReadingBlocTest, ThePositionIsWrittenOnceTheTopPageRestsAndWhenTheReaderGoes) {
    const auto stored = [&] {
        ReadingBloc reader;
        open(reader);
        return reader.state().pageData.pageIndex;
    };
    {
        ReadingBloc bloc;
        open(bloc);
        for (qint64 page : {1, 2, 3, 2})
            bloc.saveLastPosition(page);
        EXPECT_TRUE(waitUntil([&] { return stored() == 2; }));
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
    const BookmarkEntity added = bloc.state().bookmarks[0];
    EXPECT_EQ(added.pageNumber, 4);
    EXPECT_GT(added.id, 0);

    bloc.add(RemoveFromBookmarks{added.id});
    ASSERT_TRUE(waitUntil([&] { return bloc.state().bookmarks.isEmpty(); }));
}

TEST_F(ReadingBlocTest, AFileThatIsNoBookEndsInFailureWithTheReason) {
    const QString broken = files.folder.write("11.db", "not a book, only text");
    ReadingBloc bloc;
    bloc.add(Started{broken});
    ASSERT_TRUE(waitUntil([&] { return bloc.state().status == SubmissionStatus::failure; }));
    EXPECT_TRUE(bloc.state().error.contains("11.db")) << bloc.state().error.toStdString();
    EXPECT_TRUE(bloc.state().contents.isEmpty());
}

}  // namespace reading_bloc_test
