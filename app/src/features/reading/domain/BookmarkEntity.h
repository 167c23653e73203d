#pragma once

#include <QString>

// A reader's bookmark: the page index (from 0) and the page's HTML as its name; the id is
// assigned by the book file.
struct BookmarkEntity {
    qint64 id = 0;
    qint64 pageNumber = 0;
    QString name;

    bool operator==(const BookmarkEntity&) const = default;
};
