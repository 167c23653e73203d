/*
 * Splits a platform's JSON object into this program's version and a list of the other members, and
 * writes both back as one object.
 */
#include "features/updater/data/UpdaterVersionModel.h"

#include "features/books/data/JsonField.h"

namespace {
constexpr const char* kVersionRecord = "version record";
}

UpdaterVersionModel UpdaterVersionModel::fromMap(const nlohmann::ordered_json& value) {
    const auto& map = JsonField::object(value, kVersionRecord);
    UpdaterVersionModel version;
    version.varaqonebook = JsonField::textOr(map, kProgramKey, kVersionRecord);
    for (const auto& [key, member] : map.items()) {
        if (key == kProgramKey)
            continue;
        // A member that is not a string is kept as its JSON text: 5 becomes "5" and null becomes
        // "null", and toMap writes them back as strings.
        const std::string text = member.is_string() ? member.get<std::string>() : member.dump();
        version.otherApplications.append(
            {QString::fromStdString(key), QString::fromStdString(text)});
    }
    return version;
}

nlohmann::ordered_json UpdaterVersionModel::toMap() const {
    nlohmann::ordered_json map = {{kProgramKey, varaqonebook.toStdString()}};
    for (const auto& [key, version] : otherApplications)
        map[key.toStdString()] = version.toStdString();
    return map;
}
