/*
 * Searches and fills the stored author list through a box it only refers to, which must outlive
 * it.
 */
#include "features/authors/data/AuthorLocalDataSource.h"

#include "core/storage/HiveBoxes.h"
#include "features/books/domain/TitleMatch.h"

AuthorLocalDataSource::AuthorLocalDataSource() : AuthorLocalDataSource(HiveBoxes::authorBox()) {}

QList<AuthorEntity> AuthorLocalDataSource::getAuthors(const QString& search) const {
    // Both sides go through the same key function, so they compare in one form; an empty key lets
    // every author through.
    const QString query = TitleMatch::key(search);
    QList<AuthorEntity> authors;
    for (const AuthorModel& author : box_.values()) {
        if (query.isEmpty() || TitleMatch::key(author.authorName).contains(query))
            authors.append(author);
    }
    return authors;
}

QCoro::Task<> AuthorLocalDataSource::putAuthors(QList<AuthorEntity> authors) {
    std::vector<std::pair<BoxKey, AuthorModel>> entries;
    entries.reserve(static_cast<std::size_t>(authors.size()));
    // The author's id becomes the box key.
    for (const AuthorEntity& author : authors)
        entries.emplace_back(author.id, AuthorModel(author));
    co_await box_.putAll(std::move(entries));
}
