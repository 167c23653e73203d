#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <optional>

#include "features/books/domain/SortingType.h"
#include "features/books/presentation/BookListModel.h"

class BookLocalDataSource;

// The titles of the chosen author with the page's own view settings: e-books or audiobooks,
// sorting and direction. Rebuilt on every header search (whatever page it was made for) and
// every change of the catalogue box.
class AuthorBooksList : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 authorId READ authorId WRITE setAuthorId NOTIFY changed)
    Q_PROPERTY(bool showAudios READ showAudios NOTIFY changed)
    Q_PROPERTY(int sortingType READ sortingType NOTIFY changed)  // -1: none chosen
    Q_PROPERTY(bool isAscending READ isAscending NOTIFY changed)
    Q_PROPERTY(BookListModel* books READ books CONSTANT)

public:
    explicit AuthorBooksList(BookLocalDataSource& store, QObject* parent = nullptr);
    // Over the registry's catalogue store.
    explicit AuthorBooksList(QObject* parent = nullptr);

    qint64 authorId() const { return authorId_; }
    Q_INVOKABLE void setAuthorId(qint64 id);
    bool showAudios() const { return showAudios_; }
    int sortingType() const { return sortingTypeToInt(sortingType_); }
    bool isAscending() const { return isAscending_; }
    BookListModel* books() { return &books_; }

    // "nav.books": e-books. "nav.audios": toggles between audiobooks and e-books.
    Q_INVOKABLE void pressBooks();
    Q_INVOKABLE void pressAudios();
    // The same type again inverts the direction.
    Q_INVOKABLE void selectSorting(int sortingType);

signals:
    void changed();

private:
    void rebuild();

    BookLocalDataSource& store_;
    BookListModel books_;
    qint64 authorId_ = -1;
    bool showAudios_ = false;
    std::optional<SortingType> sortingType_;
    bool isAscending_ = true;
    QString search_;  // in match form
};
