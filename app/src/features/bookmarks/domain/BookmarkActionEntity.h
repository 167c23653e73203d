#pragma once

#include <QtGlobal>

// A bookmark toggle: the record id and its new bookmarked state.
struct BookmarkActionEntity {
    qint64 id = -1;
    bool value = false;

    bool operator==(const BookmarkActionEntity&) const = default;
};
