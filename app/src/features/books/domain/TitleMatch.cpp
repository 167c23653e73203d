/*
 * Brings title and query into the same key form for each comparison; an empty query returns before
 * that work.
 */
#include "features/books/domain/TitleMatch.h"

#include "utils/Translate.h"

QString TitleMatch::key(const QString& text) {
    return Translate::toLatin(text.toLower());
}

bool TitleMatch::matches(const QString& title, const QString& query) {
    if (query.isEmpty())
        return true;
    return key(title).contains(key(query));
}
