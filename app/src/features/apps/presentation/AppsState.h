#pragma once

#include <QList>

#include "core/enums/SubmissionStatus.h"
#include "features/books/domain/BookEntity.h"

// The applications the user owns, newest first, and the state of the server refresh (the
// page shows a placeholder while the list is empty and the refresh is running).
struct AppsState {
    QList<BookEntity> apps;
    SubmissionStatus status = SubmissionStatus::initial;

    bool operator==(const AppsState&) const = default;
};
