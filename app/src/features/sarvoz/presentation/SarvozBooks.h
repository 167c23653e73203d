#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>

#include "features/books/presentation/BookListModel.h"

class BookLocalDataSource;

// The featured author's titles from the local catalogue, for the section's rows and grids:
// the e-books, the audiobooks (both rebuilt whenever the catalogue box changes) and the
// e-books whose titles match the last header search, whatever page it was typed on (rebuilt
// on every search and catalogue change; no search yet lists them all).
class SarvozBooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BookListModel* books READ books CONSTANT)
    Q_PROPERTY(BookListModel* audios READ audios CONSTANT)
    Q_PROPERTY(BookListModel* allBooks READ allBooks CONSTANT)

public:
    static constexpr qint64 kFeaturedAuthorId = 2;

    explicit SarvozBooks(BookLocalDataSource& store, QObject* parent = nullptr);
    // Over the registry's catalogue store.
    explicit SarvozBooks(QObject* parent = nullptr);

    BookListModel* books() { return &books_; }
    BookListModel* audios() { return &audios_; }
    BookListModel* allBooks() { return &allBooks_; }

private:
    void rebuild();
    void rebuildAllBooks();

    BookLocalDataSource& store_;
    BookListModel books_;
    BookListModel audios_;
    BookListModel allBooks_;
    QString search_;  // in match form
};
