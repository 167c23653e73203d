#pragma once

#include <QString>
#include <optional>
#include <nlohmann/json.hpp>

// Reads the translation file of a locale: <path>/<language>-<COUNTRY>.json.
class TranslationLoader {
public:
    // The decoded JSON object, or nothing when the file is missing or not a JSON object.
    static std::optional<nlohmann::ordered_json> load(const QString& path, const QString& locale);
    static QString fileName(const QString& locale);
};
