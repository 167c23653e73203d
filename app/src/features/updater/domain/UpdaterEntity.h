#pragma once

#include <QString>

#include "features/updater/domain/UpdaterVersion.h"

// The whole version file: one record per platform. A platform the file leaves out has a
// record whose texts are all "".
struct UpdaterEntity {
    UpdaterVersion linux;
    UpdaterVersion mac;
    UpdaterVersion win;

    bool operator==(const UpdaterEntity&) const = default;

    // Whether the Windows record names a newer version than the running program's.
    bool hasUpdate(const QString& currentVersion) const;

    // Whether `latest` is newer than `current`: the "."-separated pieces compare as integers,
    // position by position over the current version's pieces. A build suffix ("+3" in
    // "2.0.3+3") is not part of the comparison. Equal texts, a text that is not a list of
    // integers (empty included) and a latest version that runs out of pieces first are no
    // update; so is a latest version with more pieces whose first ones are equal.
    static bool checkVersion(const QString& current, const QString& latest);
};
