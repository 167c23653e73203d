/*
 * Reads and writes one book's SQLite file: its sections, page texts, bookmarks and last reading
 * position. openDb has to come first, as it chooses the access mode and records it in readOnly_.
 * The methods that change data on request throw when the book is read-only, whereas getPageData
 * just skips storing its initial row. Apart from getSections, the readers look for their table
 * first and fall back to an empty list or the initial position.
 */
#include "features/reading/data/BookContentLocalDataSource.h"

#include <QFileInfo>

#include "core/LogCategories.h"
#include "features/reading/data/BookContentModel.h"
#include "features/reading/data/BookmarkModel.h"
#include "features/reading/data/PageDataModel.h"
#include "features/reading/data/SectionModel.h"
#include "utils/SqliteError.h"
#include "utils/SqliteStatement.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// Whether the permission bits let this user write the file or folder. The system never
// refuses the superuser, but a book someone made read-only stays unchanged for it too.
bool permitsWriting(const QFileInfo& info) {
    if (!info.isWritable())
        return false;
#ifdef Q_OS_UNIX
    // At least one write bit has to be set for root: mode 0444 gives false, 0644 gives true.
    if (::geteuid() == 0)
        return (info.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther)) !=
               0;
#endif
    return true;
}

}  // namespace

void BookContentLocalDataSource::openDb(const QString& path) {
    db_.close();
    const QFileInfo file(path);
    // The folder must be writable too, because SQLite creates its journal file next to the
    // database.
    if (permitsWriting(file) && permitsWriting(QFileInfo(file.absolutePath()))) {
        try {
            db_ = SqliteDatabase(path, SqliteDatabase::Mode::readWrite);
            // SQLite can open a file read-only although writing was requested; that case goes on
            // to the read-only open below.
            if (!db_.isReadOnly()) {
                prepareTables();
                readOnly_ = false;
                return;
            }
        } catch (const SqliteError& error) {
            qCInfo(lcReading).noquote()
                << "The book cannot be prepared for writing; it is opened read-only:"
                << error.message();
        }
    }
    // Also replaces a connection left over from a failed attempt above. This open is outside the
    // try block, so its errors reach the caller.
    db_ = SqliteDatabase(path, SqliteDatabase::Mode::readOnly);
    readOnly_ = true;
}

// The shop's files come with "content", "section" and "bookmark"; "page_data" is the reader's.
void BookContentLocalDataSource::prepareTables() {
    // Tables that exist already keep their columns and rows. The transaction makes the missing
    // ones appear together.
    db_.execute(
        "BEGIN;"
        "CREATE TABLE IF NOT EXISTS content (book_id INTEGER, page_id INTEGER, text TEXT);"
        "CREATE TABLE IF NOT EXISTS page_data (id INTEGER, page_index INTEGER, scroll_position "
        "INTEGER);"
        "CREATE TABLE IF NOT EXISTS bookmark (_id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, "
        "pageNumber INTEGER);"
        "COMMIT;");
}

bool BookContentLocalDataSource::hasTable(const QString& name) {
    SqliteStatement query =
        db_.prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
    query.bind(1, name);
    return query.step();
}

// Called first by the writing methods, so they fail with the book's path and the refused action
// before any SQL is prepared. The two-argument arg() substitutes in one pass, so a "%2" within the
// path stays as it is.
void BookContentLocalDataSource::requireWritable(const char* what) const {
    if (readOnly_) {
        throw SqliteError(QStringLiteral("%1: %2: the book is open read-only")
                              .arg(db_.path(), QString::fromLatin1(what)));
    }
}

QList<SectionEntity> BookContentLocalDataSource::getSections() {
    // Without ORDER BY the sections come in whatever order SQLite yields them.
    SqliteStatement query = db_.prepare("select * from section");
    QList<SectionEntity> sections;
    while (query.step())
        sections.append(SectionModel::fromRow(query));
    return sections;
}

QList<BookContentEntity> BookContentLocalDataSource::getContents() {
    // A book opened read-only has not been through prepareTables, so the table may be missing.
    if (!hasTable(QStringLiteral("content")))
        return {};
    SqliteStatement query = db_.prepare("select * from content");
    QList<BookContentEntity> pages;
    while (query.step())
        pages.append(BookContentModel::fromRow(query));
    return pages;
}

// Uses the first row as the saved position. If the table is empty, the initial position is
// returned and, in a writable book, also inserted so that saveLastPosition has a row to update.
PageDataEntity BookContentLocalDataSource::getPageData() {
    if (!hasTable(QStringLiteral("page_data")))
        return PageDataModel::initial();
    SqliteStatement query = db_.prepare("SELECT * FROM page_data");
    if (query.step())
        return PageDataModel::fromRow(query);
    const PageDataModel initial = PageDataModel::initial();
    if (readOnly_)
        return initial;
    SqliteStatement insert =
        db_.prepare("INSERT INTO page_data (id, page_index, scroll_position) VALUES (?, ? , ?)");
    insert.bind(1, initial.id);
    insert.bind(2, initial.pageIndex);
    insert.bind(3, initial.scrollPosition);
    insert.run();
    return initial;
}

// Only updates the row with id 0 and never inserts one; on an empty table nothing is stored, so
// getPageData should have run before.
void BookContentLocalDataSource::saveLastPosition(const PageDataEntity& pageData) {
    requireWritable("save the position");
    SqliteStatement update =
        db_.prepare("UPDATE page_data SET page_index = ?, scroll_position = ? WHERE id = 0");
    update.bind(1, pageData.pageIndex);
    update.bind(2, pageData.scrollPosition);
    update.run();
}

QList<BookmarkEntity> BookContentLocalDataSource::getBookmarks() {
    if (!hasTable(QStringLiteral("bookmark")))
        return {};
    SqliteStatement query = db_.prepare("SELECT * FROM bookmark");
    QList<BookmarkEntity> bookmarks;
    while (query.step())
        bookmarks.append(BookmarkModel::fromRow(query));
    return bookmarks;
}

void BookContentLocalDataSource::addToBookmarks(const QString& name, qint64 pageNumber) {
    requireWritable("add a bookmark");
    // No `_id` is given, so a table made by prepareTables numbers the row itself. Existing
    // bookmarks for the page are not looked up.
    SqliteStatement insert = db_.prepare("INSERT INTO bookmark (name, pageNumber) VALUES (?, ?)");
    insert.bind(1, name);
    insert.bind(2, pageNumber);
    insert.run();
}

void BookContentLocalDataSource::removeFromBookmarks(qint64 id) {
    requireWritable("remove a bookmark");
    // An id that matches no row deletes nothing.
    SqliteStatement remove = db_.prepare("DELETE FROM bookmark WHERE _id = ?");
    remove.bind(1, id);
    remove.run();
}
