#pragma once

#include <QtGlobal>

// The reading position kept in a book file: the page index (from 0) at the top of the view.
struct PageDataEntity {
    qint64 id = 0;
    qint64 pageIndex = 0;
    qint64 scrollPosition = 0;

    bool operator==(const PageDataEntity&) const = default;
};
