/*
 * Runs BookContentLocalDataSource against real SQLite files that BookFiles writes into a temporary
 * folder. A test writes a book, sometimes spoils or locks it, hands its path to openDb and
 * compares what the getters return with entities spelled out in place. The calls are synchronous,
 * so a result can be checked on the next line, and a failure arrives as a thrown SqliteError.
 * Where several files share the same checks, a table of cases holds functions that build the file
 * once the loop reaches it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "BookFiles.h"
#include "features/reading/data/BookContentLocalDataSource.h"
#include "utils/SqliteError.h"

namespace book_content_local_data_source_test {

using namespace reading_test;

namespace {

class BookContentLocalDataSourceTest : public ::testing::Test {
protected:
    // Declared before the data source so that it is destroyed after it: the reader is gone by the
    // time BookFiles makes locked folders writable again and the temporary folder goes.
    BookFiles files;
    BookContentLocalDataSource book;
};

}  // namespace

TEST_F(BookContentLocalDataSourceTest, PagesComeInFileOrderWithArabicPassagesAsRightToLeftSpans) {
    const QString path =
        files.write("1.db",
                    {"<p>Birinchi</p>",
                     "<p>Oyat: <carabic>بسم الله</carabic> tamom<sub>1</sub></p>", QString()},
                    {{0, "Kirish"}, {2, "Xotima"}});
    // BookFiles numbers the pages from 1, so the three texts carry the page ids 1, 2 and 3, while
    // a section's pageNumber is stored as given.
    book.openDb(path);

    const QList<BookContentEntity> pages = book.getContents();
    ASSERT_EQ(pages.size(), 3);
    EXPECT_EQ(pages[0], (BookContentEntity{1, "<p>Birinchi</p>"}));
    // The carabic element turns into a span with direction, language and font, while the sub tags
    // are dropped and their content stays: "tamom<sub>1</sub>" reads "tamom1".
    EXPECT_EQ(pages[1].text,
              "<p>Oyat: <span dir='rtl' lang='ar' style='font-family:MeQuran'>بسم الله</span> "
              "tamom1</p>");
    EXPECT_EQ(pages[2], (BookContentEntity{3, ""})) << "a page without text is empty";

    const QList<SectionEntity> sections = book.getSections();
    ASSERT_EQ(sections.size(), 2);
    // The fields are the row id, pageNumber, startIndex and name. The first 2 is the id SQLite
    // gave the second inserted row, the second 2 is the page passed to write().
    EXPECT_EQ(sections[1], (SectionEntity{2, 2, 0, "Xotima"}));
}

TEST_F(BookContentLocalDataSourceTest, ThePositionIsCreatedAtPageZeroAndKeptAcrossOpenings) {
    const QString path = files.write("2.db", {"a", "b"});
    book.openDb(path);
    // BookFiles leaves page_data out, so this first call meets a file that has no position yet.
    EXPECT_EQ(book.getPageData(), (PageDataEntity{0, 0, 0}));
    EXPECT_EQ(book.getPageData(), (PageDataEntity{0, 0, 0})) << "created once";
    book.saveLastPosition(PageDataEntity{0, 12, 0});
    EXPECT_EQ(book.getPageData().pageIndex, 12);
    book.close();

    // A second object shares nothing with the first but the path, so the 12 it returns must have
    // come from the file.
    BookContentLocalDataSource reopened;
    reopened.openDb(path);
    EXPECT_EQ(reopened.getPageData(), (PageDataEntity{0, 12, 0}));
}

TEST_F(BookContentLocalDataSourceTest, BookmarksGetTheIdsTheFileAssigns) {
    book.openDb(files.write("3.db", {"a"}));
    book.addToBookmarks("<p>yetti</p>", 6);
    book.addToBookmarks("<p>o'n</p>", 9);
    const QList<BookmarkEntity> added = book.getBookmarks();
    ASSERT_EQ(added.size(), 2);
    EXPECT_EQ(added[0].pageNumber, 6);
    EXPECT_EQ(added[0].name, "<p>yetti</p>");
    // The ids come from the AUTOINCREMENT column, so the test asks that they differ and does not
    // fix their values.
    EXPECT_NE(added[0].id, added[1].id);

    book.removeFromBookmarks(added[0].id);
    // Comparing the whole entity shows that the remaining bookmark keeps its own id after the
    // other one is deleted.
    EXPECT_EQ(book.getBookmarks(), QList<BookmarkEntity>{added[1]});
}

TEST_F(BookContentLocalDataSourceTest, ABookWithoutPagesIsAnEmptyList) {
    const QString path = files.write("4.db", {});
    // Passing no pages still leaves an empty content table, because write() creates it in any
    // case. Dropping it makes the table really missing.
    files.alter(path, "DROP TABLE content");
    book.openDb(path);
    EXPECT_TRUE(book.getContents().isEmpty()) << "the missing table is created empty";
}

// Files the shop delivered with a gap still open: the gap reads as nothing, and a writable
// file gets the bookmark table it lacks.
TEST_F(BookContentLocalDataSourceTest, BooksWithAGapOpenAndReadTheGapAsNothing) {
    struct Case {
        const char* name;
        std::function<QString()> make;
        // Serves twice: as the expected isReadOnly() and to decide whether adding a bookmark is
        // tried.
        bool readOnly;
    };
    const Case cases[] = {
        {"a section without a name",
         [&] {
             const QString path = files.write("n.db", {"a", "b"}, {{0, "Kirish"}, {1, "Ikki"}});
             // Spoils the second section alone, so the loop can still expect the first to be
             // called "Kirish".
             files.alter(path, "UPDATE section SET name = NULL WHERE pageNumber = 1");
             return path;
         },
         false},
        {"no bookmark table",
         [&] {
             return files.write("b.db", {"a", "b"}, {{0, "Kirish"}, {1, "Ikki"}},
                                {.bookmark = false});
         },
         false},
        {"no bookmark table, read-only",
         [&] {
             // The path returned by lock() has to be used, as the file has moved from where
             // write() put it.
             return files.lock(files.write("r.db", {"a", "b"}, {{0, "Kirish"}, {1, "Ikki"}},
                                           {.bookmark = false}));
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BookContentLocalDataSource reader;
        reader.openDb(c.make());
        EXPECT_EQ(reader.isReadOnly(), c.readOnly);
        EXPECT_EQ(reader.getContents().size(), 2);
        // Holds for the locked file too: it has no page_data and cannot be given one, yet the
        // position reads as page 0.
        EXPECT_EQ(reader.getPageData(), (PageDataEntity{0, 0, 0}));
        EXPECT_TRUE(reader.getBookmarks().isEmpty());
        const QList<SectionEntity> sections = reader.getSections();
        ASSERT_EQ(sections.size(), 2);
        EXPECT_EQ(sections[0].name, "Kirish");
        if (!c.readOnly) {
            reader.addToBookmarks("<p>b</p>", 1);
            EXPECT_EQ(reader.getBookmarks().size(), 1) << "the missing table was created";
        }
    }
    // The loop checks the number of sections and the first name. The section whose name is NULL is
    // looked at here, in the file the first case left behind.
    BookContentLocalDataSource unnamed;
    unnamed.openDb(files.folder.filePath("n.db"));
    EXPECT_EQ(unnamed.getSections()[1], (SectionEntity{2, 1, 0, QString()}));
}

// A book that may not be written (by its permission bits, also for the superuser) is read all
// the same and stays as it was: every write is refused.
TEST_F(BookContentLocalDataSourceTest, AReadOnlyBookIsReadAndEveryWriteIsRefused) {
    const QString path =
        files.lock(files.write("ro.db", {"<p>a</p>", "<p>b</p>"}, {{0, "Kirish"}}));
    const auto bytes = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // Taken before openDb, so that a change made by merely opening or reading the book would show
    // as well.
    const QByteArray before = bytes();
    book.openDb(path);
    EXPECT_TRUE(book.isReadOnly());
    EXPECT_EQ(book.getContents().size(), 2);
    EXPECT_EQ(book.getSections().size(), 1);
    EXPECT_EQ(book.getPageData(), (PageDataEntity{0, 0, 0})) << "not written";
    const std::function<void()> writes[] = {
        [&] {
            book.saveLastPosition(PageDataEntity{0, 1, 0});
        },
        [&] { book.addToBookmarks("<p>a</p>", 0); },
        [&] { book.removeFromBookmarks(1); },
    };
    for (const auto& write : writes)
        EXPECT_THROW(write(), SqliteError);
    // Closed before the comparison, so that whatever closing does to the file or its folder is
    // covered too.
    book.close();
    EXPECT_EQ(bytes(), before);
    // lock() gave the file a folder of its own, so one entry, hidden files included, means the
    // book stands alone.
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden).size(), 1)
        << "no journal was left beside it";
}

TEST_F(BookContentLocalDataSourceTest, FilesThatAreNoBookFailWithTheirReason) {
    struct Case {
        const char* name;
        std::function<QString()> make;
        // A part of the expected message, not the whole of it.
        const char* reason;
    };
    const Case cases[] = {
        {"missing", [&] { return files.folder.filePath("none.db"); }, "unable to open"},
        {"not a database", [&] { return files.folder.write("text.db", QByteArray(4096, 'x')); },
         "not a database"},
        {"no section table", [&] { return files.write("s.db", {"a"}, {}, {.section = false}); },
         "no such table"},
        {"section page is text",
         [&] {
             const QString path = files.write("t.db", {"a"}, {{0, "Kirish"}});
             // An INTEGER column in SQLite keeps text that does not look like a number as text, so
             // this update succeeds and the wrong type first shows when the section is read.
             files.alter(path, "UPDATE section SET pageNumber = 'ikki'");
             return path;
         },
         "pageNumber"},
    };
    for (const Case& c : cases) {
        const QString path = c.make();
        BookContentLocalDataSource reader;
        // Opening and reading share one try block because SQLite may put off looking into a file
        // until the first query. Whichever call throws first ends the case, and getting through
        // all five is the failure.
        try {
            reader.openDb(path);
            reader.getSections();
            reader.getContents();
            reader.getPageData();
            reader.getBookmarks();
            ADD_FAILURE() << c.name << ": no failure";
        } catch (const SqliteError& error) {
            EXPECT_TRUE(error.message().contains(c.reason))
                << c.name << ": " << error.message().toStdString();
        }
    }
    EXPECT_FALSE(QFileInfo::exists(files.folder.filePath("none.db"))) << "nothing is created";
}

}  // namespace book_content_local_data_source_test
