#pragma once

#include <QList>
#include <QString>

#include "features/reading/domain/BookContentEntity.h"
#include "features/reading/domain/BookmarkEntity.h"
#include "features/reading/domain/PageDataEntity.h"
#include "features/reading/domain/SectionEntity.h"
#include "utils/SqliteDatabase.h"

// One open book file: its pages, table of contents, bookmarks and reading position. One
// instance per open reader; every operation completes before it returns, so a read that
// follows a write sees it. Failures throw SqliteError: a file that is missing, is not a
// database, or lacks the "section" table fails the call that needs it.
//
// A book that may not be written is still read: it opens read-only, a table it lacks reads as
// empty (no pages, no bookmarks, the position at page 0), and every write throws SqliteError.
class BookContentLocalDataSource {
public:
    // Opens an existing book file. A file this user may write gets the "content", "page_data"
    // and "bookmark" tables it lacks. It opens read-only when its permission bits or its
    // folder's refuse writing (also to the superuser, whom the system would let write), or
    // when adding the tables is refused.
    void openDb(const QString& path);
    bool isOpen() const { return db_.isOpen(); }
    bool isReadOnly() const { return readOnly_; }

    // In file order; a section without a name has an empty one.
    QList<SectionEntity> getSections();
    // The pages in file order; a page's index is its position in this list.
    QList<BookContentEntity> getContents();
    // The saved position; the first call on a writable book creates it at page 0.
    PageDataEntity getPageData();
    void saveLastPosition(const PageDataEntity& pageData);

    QList<BookmarkEntity> getBookmarks();
    void addToBookmarks(const QString& name, qint64 pageNumber);
    void removeFromBookmarks(qint64 id);

    void close() { db_.close(); }

private:
    void prepareTables();
    bool hasTable(const QString& name);
    void requireWritable(const char* what) const;

    SqliteDatabase db_;
    bool readOnly_ = false;
};
