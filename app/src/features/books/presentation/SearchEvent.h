#pragma once

#include <QString>
#include <variant>

#include "features/books/domain/PageType.h"

namespace search_event {

// Sends (text, current page type) on the search channel, then keeps the text.
struct Search {
    QString text;
};
struct SearchTypeChanged {
    PageType pageType = PageType::none;
};
// Restores the full list of the current page and returns to the initial state.
struct Clear {};

}  // namespace search_event

using SearchEvent =
    std::variant<search_event::Search, search_event::SearchTypeChanged, search_event::Clear>;
