#pragma once

#include <QString>
#include <optional>

#include "core/enums/SubmissionStatus.h"
#include "features/books/domain/BookEntity.h"
#include "features/books/domain/PaginationEntity.h"
#include "features/books/domain/SortingType.h"
#include "features/shop/domain/BookType.h"

// The shop list: every title that can still be bought, newest first at start; and how the last
// catalogue fetch went, so that an empty shop can tell "all bought" from "could not fetch".
struct ShoppingState {
    QString search;
    std::optional<SortingType> sortingType;
    BookType bookType = BookType::all;
    bool isAscending = false;
    PaginationEntity<BookEntity> paginationData;
    SubmissionStatus status = SubmissionStatus::initial;

    bool operator==(const ShoppingState&) const = default;
};
