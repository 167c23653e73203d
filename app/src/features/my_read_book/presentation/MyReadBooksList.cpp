/*
 * Refills the page's book model from the store's read books and the latest search message. Both
 * store signals lead to the same full rebuild, so the model depends only on those two inputs.
 */
#include "features/my_read_book/presentation/MyReadBooksList.h"

#include "core/data/ServiceLocator.h"
#include "features/books/domain/TitleMatch.h"
#include "features/common/data/BookLocalDataSource.h"

MyReadBooksList::MyReadBooksList(BookLocalDataSource& store, QObject* parent)
    : QObject(parent), store_(store) {
    connect(&store_, &BookLocalDataSource::boxChanged, this, &MyReadBooksList::rebuild);
    connect(&store_, &BookLocalDataSource::searched, this, [this](const SearchEntity& message) {
        // Messages for other pages are kept too. Such a message replaces this page's own search,
        // so filter() then returns the full list.
        lastSearch_ = message;
        rebuild();
    });
    // Fills the model at once, without waiting for a first signal.
    rebuild();
}

MyReadBooksList::MyReadBooksList(QObject* parent)
    : MyReadBooksList(locator().get<BookLocalDataSource>(), parent) {}

QList<BookEntity> MyReadBooksList::filter(const QList<BookEntity>& readBooks,
                                          const SearchEntity& lastSearch) {
    if (lastSearch.pageType != PageType::myReadBooks || lastSearch.query.isEmpty())
        return readBooks;
    QList<BookEntity> list;
    for (const BookEntity& book : readBooks) {
        if (TitleMatch::matches(book.title, lastSearch.query))
            list.append(book);
    }
    return list;
}

void MyReadBooksList::rebuild() {
    books_.setBooks(filter(store_.getMyReadBooks(), lastSearch_));
}
