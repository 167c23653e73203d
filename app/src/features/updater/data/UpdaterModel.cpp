/*
 * Converts the version file between JSON and the entity, one record per platform, leaving the
 * inside of each record to UpdaterVersionModel.
 */
#include "features/updater/data/UpdaterModel.h"

#include "features/books/data/JsonField.h"
#include "features/updater/data/UpdaterVersionModel.h"

namespace {

constexpr const char* kVersionFileRecord = "version file";

UpdaterVersion platform(const nlohmann::ordered_json& map, const char* key) {
    const auto member = map.find(key);
    // An absent key and an explicit null both give a default record, so a file that lists only
    // "win" still converts, with linux and mac empty.
    if (member == map.end() || member->is_null())
        return {};
    return UpdaterVersionModel::fromMap(*member);
}

}  // namespace

UpdaterModel UpdaterModel::fromMap(const nlohmann::ordered_json& value) {
    const auto& map = JsonField::object(value, kVersionFileRecord);
    UpdaterModel model;
    model.linux = platform(map, "linux");
    model.mac = platform(map, "mac");
    model.win = platform(map, "win");
    return model;
}

nlohmann::ordered_json UpdaterModel::toMap() const {
    return {{"linux", UpdaterVersionModel(linux).toMap()},
            {"mac", UpdaterVersionModel(mac).toMap()},
            {"win", UpdaterVersionModel(win).toMap()}};
}
