#pragma once

#include <nlohmann/json.hpp>

#include "features/updater/domain/UpdaterEntity.h"

// The version file with its JSON form: {"linux": {...}, "mac": {...}, "win": {...}}.
class UpdaterModel : public UpdaterEntity {
public:
    UpdaterModel() = default;
    UpdaterModel(const UpdaterEntity& entity) : UpdaterEntity(entity) {}  // NOLINT

    // A missing or null platform gives an empty record. Throws RecordFormatError when the file
    // or a record is not an object, or a version is not a text.
    static UpdaterModel fromMap(const nlohmann::ordered_json& map);
    nlohmann::ordered_json toMap() const;
};
