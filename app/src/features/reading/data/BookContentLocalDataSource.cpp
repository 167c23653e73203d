#include "features/reading/data/BookContentLocalDataSource.h"

#include "features/reading/data/BookContentModel.h"
#include "features/reading/data/BookmarkModel.h"
#include "features/reading/data/PageDataModel.h"
#include "features/reading/data/SectionModel.h"
#include "utils/SqliteStatement.h"

void BookContentLocalDataSource::openDb(const QString& path) {
    db_ = SqliteDatabase(path, SqliteDatabase::Mode::readWrite);
    db_.execute("CREATE TABLE IF NOT EXISTS content (book_id INTEGER, page_id INTEGER, text TEXT)");
    db_.execute(
        "CREATE TABLE IF NOT EXISTS page_data (id INTEGER, page_index INTEGER, scroll_position "
        "INTEGER)");
}

QList<SectionEntity> BookContentLocalDataSource::getSections() {
    SqliteStatement query = db_.prepare("select * from section");
    QList<SectionEntity> sections;
    while (query.step())
        sections.append(SectionModel::fromRow(query));
    return sections;
}

QList<BookContentEntity> BookContentLocalDataSource::getContents() {
    SqliteStatement query = db_.prepare("select * from content");
    QList<BookContentEntity> pages;
    while (query.step())
        pages.append(BookContentModel::fromRow(query));
    return pages;
}

PageDataEntity BookContentLocalDataSource::getPageData() {
    SqliteStatement query = db_.prepare("SELECT * FROM page_data");
    if (query.step())
        return PageDataModel::fromRow(query);
    SqliteStatement insert =
        db_.prepare("INSERT INTO page_data (id, page_index, scroll_position) VALUES (?, ? , ?)");
    const PageDataModel initial = PageDataModel::initial();
    insert.bind(1, initial.id);
    insert.bind(2, initial.pageIndex);
    insert.bind(3, initial.scrollPosition);
    insert.run();
    return initial;
}

void BookContentLocalDataSource::saveLastPosition(const PageDataEntity& pageData) {
    SqliteStatement update =
        db_.prepare("UPDATE page_data SET page_index = ?, scroll_position = ? WHERE id = 0");
    update.bind(1, pageData.pageIndex);
    update.bind(2, pageData.scrollPosition);
    update.run();
}

QList<BookmarkEntity> BookContentLocalDataSource::getBookmarks() {
    SqliteStatement query = db_.prepare("SELECT * FROM bookmark");
    QList<BookmarkEntity> bookmarks;
    while (query.step())
        bookmarks.append(BookmarkModel::fromRow(query));
    return bookmarks;
}

void BookContentLocalDataSource::addToBookmarks(const QString& name, qint64 pageNumber) {
    SqliteStatement insert = db_.prepare("INSERT INTO bookmark (name, pageNumber) VALUES (?, ?)");
    insert.bind(1, name);
    insert.bind(2, pageNumber);
    insert.run();
}

void BookContentLocalDataSource::removeFromBookmarks(qint64 id) {
    SqliteStatement remove = db_.prepare("DELETE FROM bookmark WHERE _id = ?");
    remove.bind(1, id);
    remove.run();
}
