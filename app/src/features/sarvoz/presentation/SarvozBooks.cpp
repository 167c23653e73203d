/*
 * Fills three list models from the local catalogue for one fixed author. A catalogue change
 * refills all three; a search message refills only the third, as the other two take no search
 * text.
 */
#include "features/sarvoz/presentation/SarvozBooks.h"

#include "core/data/ServiceLocator.h"
#include "features/books/domain/TitleMatch.h"
#include "features/common/data/BookLocalDataSource.h"

SarvozBooks::SarvozBooks(BookLocalDataSource& store, QObject* parent)
    : QObject(parent), store_(store) {
    connect(&store_, &BookLocalDataSource::boxChanged, this, &SarvozBooks::rebuild);
    connect(&store_, &BookLocalDataSource::searched, this, [this](const SearchEntity& message) {
        // Kept as a member so that a later catalogue change applies the same search again.
        search_ = TitleMatch::key(message.query);
        rebuildAllBooks();
    });
    rebuild();
}

SarvozBooks::SarvozBooks(QObject* parent)
    : SarvozBooks(locator().get<BookLocalDataSource>(), parent) {}

void SarvozBooks::rebuild() {
    books_.setBooks(store_.getBooksByAuthor(kFeaturedAuthorId));
    audios_.setBooks(store_.getBooksByAuthor(kFeaturedAuthorId, {}, QStringLiteral("audiobook")));
    rebuildAllBooks();
}

void SarvozBooks::rebuildAllBooks() {
    allBooks_.setBooks(store_.getBooksByAuthor(kFeaturedAuthorId, search_));
}
