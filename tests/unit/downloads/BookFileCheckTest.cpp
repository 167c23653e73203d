#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>

#include "../reading/BookFiles.h"
#include "AsyncTest.h"
#include "features/books/data/BookFileCheck.h"

namespace book_file_check_test {

using reading_test::BookFiles;

namespace {

// Enough text that half of the file leaves many pages out.
QStringList pages() {
    QStringList pages;
    for (int i = 0; i < 40; ++i)
        pages.append(QString(6000, QChar(u'a' + i % 26)));
    return pages;
}

}  // namespace

// Only a whole book database with the reader's tables passes (bookmarks are optional); what a file
// server sends in place of a book fails, and the check leaves every file as it was.
TEST(BookFileCheck, OnlyAWholeBookWithTheReadersTablesPasses) {
    BookFiles files;
    const QString book = files.write("book.db", pages(), {{0, "One"}, {120, "Two"}});
    QByteArray whole = files.folder.read("book.db");
    ASSERT_GT(whole.size(), 200'000);
    struct Case {
        const char* name;
        QByteArray content;  // empty: written by the case's own step
        bool isBook;
    };
    for (const char* table : {"section", "bookmark"}) {
        const QString copy = files.folder.filePath(QStringLiteral("no-%1s.db").arg(table));
        QFile::copy(book, copy);
        files.alter(copy, QStringLiteral("DROP TABLE %1").arg(table).toUtf8().constData());
    }
    const Case cases[] = {
        {"book.db", {}, true},
        {"no-sections.db", {}, false},
        {"no-bookmarks.db", {}, true},
        {"portal.db", "<!DOCTYPE html><html><body><h1>Welcome to the free Wi-Fi</h1>", false},
        {"half.db", whole.left(whole.size() / 2), false},
        {"header-only.db", whole.left(4096), false},
        {"empty.db", "", false},
    };
    for (const Case& c : cases) {
        const QString path = files.folder.filePath(c.name);
        if (!files.folder.exists(c.name))
            files.folder.write(c.name, c.content);
        const QByteArray before = files.folder.read(c.name);
        const std::optional<QString> problem = BookFileCheck::problem(path);
        EXPECT_EQ(!problem.has_value(), c.isBook)
            << c.name << ": " << problem.value_or("a book").toStdString();
        EXPECT_EQ(files.folder.read(c.name), before) << c.name;
    }
    EXPECT_FALSE(BookFileCheck::problem(files.folder.filePath("missing.db")) == std::nullopt);
    // Read-only: no journal or other companion files appear beside the books.
    EXPECT_EQ(QDir(files.folder.path()).entryList(QDir::Files).size(), std::size(cases));

    // The same on a pool thread.
    EXPECT_EQ(await(BookFileCheck::problemAside(book)), std::nullopt);
    EXPECT_NE(await(BookFileCheck::problemAside(files.folder.filePath("half.db"))), std::nullopt);
}

}  // namespace book_file_check_test
