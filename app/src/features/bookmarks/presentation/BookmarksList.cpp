/*
 * Rebuilds the favourites model from the store whenever the box changes, a search arrives or a
 * kind button is pressed. The two buttons share a pair of flags that are never both set, and
 * filter() turns these and the last search into the rows to show. filter() is static and works
 * only on its arguments, so it needs neither a list object nor a store.
 */
#include "features/bookmarks/presentation/BookmarksList.h"

#include "core/data/ServiceLocator.h"
#include "features/books/domain/TitleMatch.h"
#include "features/common/data/BookLocalDataSource.h"

BookmarksList::BookmarksList(BookLocalDataSource& store, QObject* parent)
    : QObject(parent), store_(store) {
    connect(&store_, &BookLocalDataSource::boxChanged, this, &BookmarksList::rebuild);
    connect(&store_, &BookLocalDataSource::searched, this, [this](const SearchEntity& message) {
        lastSearch_ = message;
        rebuild();
    });
    rebuild();
}

BookmarksList::BookmarksList(QObject* parent)
    : BookmarksList(locator().get<BookLocalDataSource>(), parent) {}

QList<BookEntity> BookmarksList::filter(const QList<BookEntity>& favorites,
                                        const SearchEntity& lastSearch, bool showBooks,
                                        bool showAudios) {
    // An empty kind lets both through; audiobooks win if a caller sets both flags.
    const QString kind = showAudios  ? QStringLiteral("audiobook")
                         : showBooks ? QStringLiteral("book")
                                     : QString();
    const bool searching = !lastSearch.query.isEmpty();
    const QString query = TitleMatch::key(lastSearch.query);
    QList<BookEntity> list;
    for (const BookEntity& book : favorites) {
        if (!book.isFavorite)
            continue;
        if (searching && (lastSearch.pageType != PageType::bookmarks ||
                          !TitleMatch::keyMatches(TitleMatch::key(book.title), query)))
            continue;
        if (!kind.isEmpty() && book.mtype != kind)
            continue;
        list.append(book);
    }
    return list;
}

void BookmarksList::pressBooks() {
    showAudios_ = false;
    // From the start, with books on, one press shows both kinds and the next books alone. Coming
    // from audiobooks, one press leads straight to books, since their flag was cleared there.
    showBooks_ = !showBooks_;
    rebuild();
    emit choicesChanged();
}

void BookmarksList::pressAudios() {
    showBooks_ = false;
    showAudios_ = !showAudios_;
    rebuild();
    emit choicesChanged();
}

void BookmarksList::rebuild() {
    books_.setBooks(filter(store_.getFavoriteBooks(), lastSearch_, showBooks_, showAudios_));
}
