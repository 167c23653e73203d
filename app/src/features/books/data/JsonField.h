#pragma once

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

// Typed reads of the members of a server record. An absent or null member gives nothing; a
// member of another JSON type throws RecordFormatError naming the record and the member.
class JsonField {
public:
    using Json = nlohmann::ordered_json;

    // The record itself must be a JSON object.
    static const Json& object(const Json& value, const char* record);

    static std::optional<qint64> integer(const Json& map, const char* key, const char* record);
    static std::optional<bool> boolean(const Json& map, const char* key, const char* record);
    static std::optional<QString> text(const Json& map, const char* key, const char* record);
    // A list member; absent or null gives nothing.
    static const Json* list(const Json& map, const char* key, const char* record);

    static qint64 integerOr(const Json& map, const char* key, const char* record, qint64 fallback) {
        return integer(map, key, record).value_or(fallback);
    }
    static bool booleanOr(const Json& map, const char* key, const char* record, bool fallback) {
        return boolean(map, key, record).value_or(fallback);
    }
    static QString textOr(const Json& map, const char* key, const char* record,
                          const QString& fallback = QString()) {
        return text(map, key, record).value_or(fallback);
    }

    [[noreturn]] static void wrongType(const char* record, const char* key, const char* expected,
                                       const Json& found);

private:
    static const Json* member(const Json& map, const char* key);
};
