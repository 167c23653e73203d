#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "core/enums/SubmissionStatus.h"
#include "features/books/domain/BookEntity.h"
#include "features/books/domain/PaginationEntity.h"
#include "features/books/domain/SortingType.h"

// What a book list shows: the computed list (paginationData), how it is filtered and sorted,
// the selected book and the state of the last server refresh.
struct BookState {
    QString search;
    SubmissionStatus status = SubmissionStatus::initial;
    QString error;
    BookEntity book;  // the selected book; empty (id -1) at first
    QList<BookEntity> books;
    std::optional<SortingType> sortingType;
    bool isAscending = true;
    PaginationEntity<BookEntity> paginationData;
    bool downloaded = false;
    std::optional<QString> type;

    bool operator==(const BookState&) const = default;
};
