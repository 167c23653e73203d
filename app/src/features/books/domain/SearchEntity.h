#pragma once

#include <QString>

#include "features/books/domain/PageType.h"

// A header search: the text and the page it was typed on. Before any search, pages assume
// ("", none).
struct SearchEntity {
    QString query;
    PageType pageType = PageType::none;

    bool operator==(const SearchEntity&) const = default;
};
