#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QObject>

#include "features/books/domain/BookEntity.h"
#include "features/books/domain/SearchEntity.h"
#include "features/books/presentation/BookListModel.h"

class BookLocalDataSource;

// The favourites page: the bookmarked titles, narrowed by the two choices and by the last
// header search. Recomputed on every change of the catalogue box and every search.
class BookmarksList : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showBooks READ showBooks NOTIFY choicesChanged)
    Q_PROPERTY(bool showAudios READ showAudios NOTIFY choicesChanged)
    Q_PROPERTY(BookListModel* books READ books CONSTANT)

public:
    explicit BookmarksList(BookLocalDataSource& store, QObject* parent = nullptr);
    // Over the registry's catalogue store.
    explicit BookmarksList(QObject* parent = nullptr);

    // The page's list rule. A non-empty search made for another page leaves nothing.
    static QList<BookEntity> filter(const QList<BookEntity>& favorites,
                                    const SearchEntity& lastSearch, bool showBooks,
                                    bool showAudios);

    bool showBooks() const { return showBooks_; }
    bool showAudios() const { return showAudios_; }
    BookListModel* books() { return &books_; }

    // "nav.books" flips e-books only / both kinds; "nav.audios" flips audiobooks only.
    Q_INVOKABLE void pressBooks();
    Q_INVOKABLE void pressAudios();

signals:
    void choicesChanged();

private:
    void rebuild();

    BookLocalDataSource& store_;
    BookListModel books_;
    SearchEntity lastSearch_;
    bool showBooks_ = true;
    bool showAudios_ = false;
};
