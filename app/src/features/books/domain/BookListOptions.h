#pragma once

#include <QString>
#include <optional>

#include "features/books/domain/SortingType.h"

// The named options of a list query of the local catalogue.
struct BookListOptions {
    bool discounted = false;
    bool hasDownloaded = false;
    bool isAscending = true;
    QString search;
    std::optional<SortingType> sortingType;
};
