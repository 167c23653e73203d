#pragma once

#include <QString>

// Where an e-book's file is downloaded from.
struct BookItemEntity {
    bool tasIx = false;  // true: take tasixUrl; false: awsUrl
    QString tasixUrl;
    QString awsUrl;
    qint64 fileSize = 0;  // the file's size in bytes as the shop gives it; 0 when it gives none

    bool operator==(const BookItemEntity&) const = default;
};
