#pragma once

#include <QString>

// An entry of a book's table of contents; pageNumber is the page index (from 0) it starts at.
struct SectionEntity {
    qint64 id = 0;
    qint64 pageNumber = 0;
    qint64 startIndex = 0;
    QString name;

    bool operator==(const SectionEntity&) const = default;
};
