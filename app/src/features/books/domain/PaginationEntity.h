#pragma once

#include <QList>

// A page of a list. The list operations return the whole matching list as one page, so only
// the items matter to screens; the numbers are informative.
template <typename T>
struct PaginationEntity {
    int currentPage = 0;
    int pageCount = 0;
    int totalCount = 0;
    int pageSize = 0;
    QList<T> items;

    bool operator==(const PaginationEntity&) const = default;

    // The descriptor of a whole list: page 1 of ceil(count / pageSize).
    static PaginationEntity ofList(QList<T> list, int pageSize) {
        PaginationEntity page;
        page.currentPage = 1;
        page.totalCount = static_cast<int>(list.size());
        page.pageSize = pageSize;
        page.pageCount = pageSize > 0 ? (page.totalCount + pageSize - 1) / pageSize : 0;
        page.items = std::move(list);
        return page;
    }

    // Keeps the four numbers.
    PaginationEntity copyWithItems(QList<T> newItems) const {
        PaginationEntity copy = *this;
        copy.items = std::move(newItems);
        return copy;
    }
};
