#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QObject>

#include "features/books/domain/BookEntity.h"
#include "features/books/domain/SearchEntity.h"
#include "features/books/presentation/BookListModel.h"

class BookLocalDataSource;

// The read-books page: every title marked as read, narrowed by a header search made on this
// page. Recomputed on every change of the catalogue box and every search.
class MyReadBooksList : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BookListModel* books READ books CONSTANT)

public:
    explicit MyReadBooksList(BookLocalDataSource& store, QObject* parent = nullptr);
    // Over the registry's catalogue store.
    explicit MyReadBooksList(QObject* parent = nullptr);

    // The page's list rule: searches made for other pages are ignored.
    static QList<BookEntity> filter(const QList<BookEntity>& readBooks,
                                    const SearchEntity& lastSearch);

    BookListModel* books() { return &books_; }

private:
    void rebuild();

    BookLocalDataSource& store_;
    BookListModel books_;
    SearchEntity lastSearch_;
};
