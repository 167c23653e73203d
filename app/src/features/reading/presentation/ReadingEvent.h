#pragma once

#include <QString>
#include <variant>

namespace reading_event {

// Opens the book file and reads its contents, pages, position and bookmarks.
struct Started {
    QString path;
};
// Reads the bookmarks again.
struct GetBookmarks {};
struct AddedToBookmarks {
    qint64 pageNumber = 0;  // page index, from 0
    QString name;           // the page's HTML
};
struct RemoveFromBookmarks {
    qint64 id = 0;
};
// The pages whose text in upper case contains the query in upper case, in Cyrillic or in
// Latin letters; an empty query gives every page.
struct Searched {
    QString query;
};

}  // namespace reading_event

using ReadingEvent = std::variant<reading_event::Started, reading_event::GetBookmarks,
                                  reading_event::AddedToBookmarks,
                                  reading_event::RemoveFromBookmarks, reading_event::Searched>;
