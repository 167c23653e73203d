#pragma once

#include <QString>

#include "core/enums/SubmissionStatus.h"
#include "features/books/domain/PageType.h"

// The header search: the current text and the page it applies to.
struct SearchState {
    QString query;
    SubmissionStatus status = SubmissionStatus::initial;  // never changes
    PageType searchType = PageType::none;

    bool operator==(const SearchState&) const = default;
};
