#pragma once

#include <QString>
#include <nlohmann/json.hpp>

#include "features/books/domain/BookEntity.h"

// The book record with its JSON form. The stored form is written by BookModelAdapter.
class BookModel : public BookEntity {
public:
    BookModel() = default;
    BookModel(const BookEntity& entity) : BookEntity(entity) {}  // NOLINT: a model is its entity

    // From a decoded server object. Absent or null members take their defaults ("id" falls
    // back to "media_id", "pricesum" to "price"); a member of another JSON type throws
    // RecordFormatError. "isFavorite" and "downloaded" are never read from the server.
    static BookModel fromMap(const nlohmann::ordered_json& map);
    // The members every catalogue record reads alike: all but "id" and "pricesum", whose
    // fall-backs differ by record. `map` is already known to be an object; `record` names
    // the record in a format error.
    static void readSharedMembers(const nlohmann::ordered_json& map, const char* record,
                                  BookEntity& into);

    // 21 keys, without "downloaded".
    nlohmann::ordered_json toMap() const;
    QString toJson() const;
};
