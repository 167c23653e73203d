#pragma once

#include "core/enums/SubmissionStatus.h"
#include "features/updater/domain/UpdaterEntity.h"

// The start's version check: the version file as read and whether it names a newer version.
struct UpdaterState {
    SubmissionStatus status = SubmissionStatus::initial;
    UpdaterEntity updater;
    bool hasUpdate = false;

    bool operator==(const UpdaterState&) const = default;
};
