#pragma once

#include <QString>
#include <nlohmann/json.hpp>

#include "features/authors/domain/AuthorEntity.h"

// The author record with its JSON form. The stored form is written by AuthorModelAdapter.
class AuthorModel : public AuthorEntity {
public:
    AuthorModel() = default;
    AuthorModel(const AuthorEntity& entity) : AuthorEntity(entity) {}  // NOLINT

    // "id" is required and must be an integer; the texts default to "". Throws
    // RecordFormatError otherwise.
    static AuthorModel fromMap(const nlohmann::ordered_json& map);
    // The eleven keys in field order.
    nlohmann::ordered_json toMap() const;
    QString toJson() const;
};
