#pragma once

#include <nlohmann/json.hpp>

#include "features/reading/domain/SectionEntity.h"

class SqliteStatement;

// A table of contents entry as stored in the "section" table; all four columns are required,
// and only the name may be empty (NULL), which the reader shows as an untitled section.
class SectionModel : public SectionEntity {
public:
    SectionModel() = default;
    SectionModel(const SectionEntity& entity) : SectionEntity(entity) {}  // NOLINT

    // A row of "select * from section"; throws SqliteError when a column is missing or holds
    // another kind of value. A NULL name reads as an empty one.
    static SectionModel fromRow(const SqliteStatement& row);

    nlohmann::ordered_json toMap() const;
    QString toJson() const;
};
