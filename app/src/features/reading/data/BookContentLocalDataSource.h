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
// database, or lacks the "section" or "bookmark" table fails the call that needs it.
class BookContentLocalDataSource {
public:
    // Opens an existing book file and adds the "content" and "page_data" tables when missing.
    void openDb(const QString& path);
    bool isOpen() const { return db_.isOpen(); }

    QList<SectionEntity> getSections();
    // The pages in file order; a page's index is its position in this list.
    QList<BookContentEntity> getContents();
    // The saved position; the first call on a book creates it at page 0.
    PageDataEntity getPageData();
    void saveLastPosition(const PageDataEntity& pageData);

    QList<BookmarkEntity> getBookmarks();
    void addToBookmarks(const QString& name, qint64 pageNumber);
    void removeFromBookmarks(qint64 id);

    void close() { db_.close(); }

private:
    SqliteDatabase db_;
};
