#pragma once

#include <QString>

// One page of a book: its id in the book file (counting from 1) and its HTML.
struct BookContentEntity {
    qint64 pageId = 0;
    QString text;

    bool operator==(const BookContentEntity&) const = default;
};
