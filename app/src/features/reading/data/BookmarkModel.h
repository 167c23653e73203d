#pragma once

#include <nlohmann/json.hpp>

#include "features/reading/domain/BookmarkEntity.h"

class SqliteStatement;

// A bookmark as stored in the "bookmark" table; absent values read as 0 and "".
class BookmarkModel : public BookmarkEntity {
public:
    BookmarkModel() = default;
    BookmarkModel(const BookmarkEntity& entity) : BookmarkEntity(entity) {}  // NOLINT

    static BookmarkModel fromRow(const SqliteStatement& row);

    nlohmann::ordered_json toMap() const;
};
