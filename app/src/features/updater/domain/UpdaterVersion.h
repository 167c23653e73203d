#pragma once

#include <QList>
#include <QPair>
#include <QString>

// One platform's record of the version file: this program's latest version ("" when the
// file names none) and the versions of the maker's other applications, read and not used.
struct UpdaterVersion {
    QString varaqonebook;
    QList<QPair<QString, QString>> otherApplications;

    bool operator==(const UpdaterVersion&) const = default;
};
