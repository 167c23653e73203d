#pragma once

#include <nlohmann/json.hpp>

#include "features/updater/domain/UpdaterVersion.h"

// A platform record of the version file with its JSON form.
class UpdaterVersionModel : public UpdaterVersion {
public:
    UpdaterVersionModel() = default;
    UpdaterVersionModel(const UpdaterVersion& entity) : UpdaterVersion(entity) {}  // NOLINT

    static inline const char* const kProgramKey = "varaqonebook";

    // "varaqonebook" must be a text when present ("" when absent or null); every other member
    // is another application's version, kept as written. Throws RecordFormatError otherwise.
    static UpdaterVersionModel fromMap(const nlohmann::ordered_json& map);
    nlohmann::ordered_json toMap() const;
};
