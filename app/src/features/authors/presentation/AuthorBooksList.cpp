/*
 * Keeps a book list model in step with one author, a kind of title, a sort order and the last
 * search. Each setter changes its own fields, calls rebuild(), which queries and sorts the store
 * from scratch, and then emits changed(), so listeners find the new rows in place. Searches and
 * box changes rebuild without changed(), as they move no property.
 */
#include "features/authors/presentation/AuthorBooksList.h"

#include "core/data/ServiceLocator.h"
#include "features/books/domain/TitleMatch.h"
#include "features/common/data/BookLocalDataSource.h"

AuthorBooksList::AuthorBooksList(BookLocalDataSource& store, QObject* parent)
    : QObject(parent), store_(store) {
    connect(&store_, &BookLocalDataSource::searched, this, [this](const SearchEntity& message) {
        search_ = TitleMatch::key(message.query);
        rebuild();
    });
    connect(&store_, &BookLocalDataSource::boxChanged, this, &AuthorBooksList::rebuild);
}

AuthorBooksList::AuthorBooksList(QObject* parent)
    : AuthorBooksList(locator().get<BookLocalDataSource>(), parent) {}

void AuthorBooksList::setAuthorId(qint64 id) {
    if (authorId_ == id)
        return;
    authorId_ = id;
    rebuild();
    emit changed();
}

void AuthorBooksList::pressBooks() {
    showAudios_ = false;
    rebuild();
    emit changed();
}

void AuthorBooksList::pressAudios() {
    showAudios_ = !showAudios_;
    rebuild();
    emit changed();
}

void AuthorBooksList::selectSorting(int sortingType) {
    const auto type = sortingTypeFromInt(sortingType);
    if (!type)
        return;
    // Compared before the assignment below, so a new type keeps the current direction: choosing A,
    // A, B from the start gives ascending, descending, descending.
    if (sortingType_ == type)
        isAscending_ = !isAscending_;
    sortingType_ = type;
    rebuild();
    emit changed();
}

void AuthorBooksList::rebuild() {
    QList<BookEntity> list = store_.getBooksByAuthor(
        authorId_, search_, showAudios_ ? QStringLiteral("audiobook") : QStringLiteral("book"));
    store_.sortBooks(list, isAscending_, sortingType_);
    books_.setBooks(list);
}
