#pragma once

#include <nlohmann/json.hpp>

#include "features/books/domain/BookItemEntity.h"

// The download record of an e-book, as the server sends it.
class BookItemModel : public BookItemEntity {
public:
    BookItemModel() = default;
    BookItemModel(const BookItemEntity& entity) : BookItemEntity(entity) {}  // NOLINT

    // Absent or null members take their defaults; another JSON type throws RecordFormatError.
    static BookItemModel fromMap(const nlohmann::ordered_json& map);
    // From the answer envelope: the first element of its "payload" list (no element: all
    // defaults).
    static BookItemModel fromResponse(const nlohmann::ordered_json& envelope);

    nlohmann::ordered_json toMap() const;
};
