#pragma once

#include <QString>

// Where an e-book's file is downloaded from.
struct BookItemEntity {
    bool tasIx = false;  // true: take tasixUrl; false: awsUrl
    QString tasixUrl;
    QString awsUrl;

    bool operator==(const BookItemEntity&) const = default;
};
