#pragma once

#include <QString>
#include <functional>
#include <variant>

#include "features/books/domain/BookEntity.h"
#include "features/books/domain/SortingType.h"

namespace book_event {

// Recomputes the list, then refreshes the catalogue from the server.
struct Started {};
struct GetPagination {
    int page = 1;  // the whole list is one page
};
// The same type again inverts the direction.
struct SortingTypeSelected {
    SortingType sortingType = SortingType::byDate;
};
struct Search {
    QString text;
};
struct DownloadedOrAll {
    bool downloaded = false;
};
// Stores the type only; the sender follows with GetPagination.
struct TypeChanged {
    QString type;
};
struct BookSelected {
    BookEntity book;
};
struct BookmarkAction {
    qint64 id = -1;
    bool value = false;
};
struct SaveAsRead {
    qint64 id = -1;
    std::function<void()> onSuccess;
    std::function<void(const QString&)> onError;
};

}  // namespace book_event

using BookEvent =
    std::variant<book_event::Started, book_event::GetPagination, book_event::SortingTypeSelected,
                 book_event::Search, book_event::DownloadedOrAll, book_event::TypeChanged,
                 book_event::BookSelected, book_event::BookmarkAction, book_event::SaveAsRead>;
