#pragma once

#include <QString>
#include <variant>

#include "features/books/domain/SortingType.h"
#include "features/shop/domain/BookType.h"

namespace shopping_event {

// Shows the cached list, then fetches the catalogue (with onlyIfEmpty: only when the cached
// list is empty).
struct Started {
    bool onlyIfEmpty = false;
};
struct BookTypeSelected {
    BookType bookType = BookType::all;
};
struct SortingTypeSelected {
    SortingType sortingType = SortingType::byDate;
};
struct Search {
    QString text;
};
struct GetPagination {
    int page = 1;
};
struct BookmarkAction {
    qint64 id = -1;
    bool value = false;
};

}  // namespace shopping_event

using ShoppingEvent = std::variant<shopping_event::Started, shopping_event::BookTypeSelected,
                                   shopping_event::SortingTypeSelected, shopping_event::Search,
                                   shopping_event::GetPagination, shopping_event::BookmarkAction>;
