#pragma once

#include <QString>

#include "core/enums/SubmissionStatus.h"
#include "features/common/domain/NetworkType.h"

// One download button's book: success means the book's file is present; inProgress that its
// download runs (started by this button or another, now or before the page was opened);
// percent is that download's progress (0 to 100); error the last failure's message;
// networkType the address the running download uses.
struct BookDownloadState {
    SubmissionStatus status = SubmissionStatus::initial;
    double percent = 0.0;
    QString error;
    NetworkType networkType = NetworkType::tasIx;

    bool operator==(const BookDownloadState&) const = default;
};
