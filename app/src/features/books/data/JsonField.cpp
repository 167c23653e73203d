/*
 * Looks a member up, checks its JSON type and converts it, without coercion: a number in quotes is
 * not taken as a number. The typed readers share one lookup, which turns absent and null into a
 * null pointer, and one function that throws. Returned references and pointers lead into the
 * caller's JSON, which must outlive them.
 */
#include "features/books/data/JsonField.h"

#include <limits>

#include "features/books/data/RecordFormatError.h"

void JsonField::wrongType(const char* record, const char* key, const char* expected,
                          const Json& found) {
    throw RecordFormatError(QStringLiteral("%1: \"%2\" should be %3, not %4")
                                .arg(QString::fromLatin1(record), QString::fromLatin1(key),
                                     QString::fromLatin1(expected),
                                     QString::fromLatin1(found.type_name())));
}

const JsonField::Json& JsonField::object(const Json& value, const char* record) {
    // find() on a value that is no object returns end(), so without this check such a record would
    // read as one whose members are all absent.
    if (!value.is_object()) {
        throw RecordFormatError(
            QStringLiteral("%1: expected an object, not %2")
                .arg(QString::fromLatin1(record), QString::fromLatin1(value.type_name())));
    }
    return value;
}

const JsonField::Json* JsonField::member(const Json& map, const char* key) {
    const auto it = map.find(key);
    if (it == map.end() || it->is_null())
        return nullptr;
    return &*it;
}

std::optional<qint64> JsonField::integer(const Json& map, const char* key, const char* record) {
    const Json* value = member(map, key);
    if (!value)
        return std::nullopt;
    // Tested first because is_number_integer() is true for unsigned numbers as well. A value above
    // 9223372036854775807 would not survive the cast to qint64, so it is refused.
    if (value->is_number_unsigned()) {
        const auto number = value->get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()))
            wrongType(record, key, "a 64-bit integer", *value);
        return static_cast<qint64>(number);
    }
    // A number written as 5.0 is refused too, as JSON stores it as floating point.
    if (!value->is_number_integer())
        wrongType(record, key, "an integer", *value);
    return value->get<qint64>();
}

std::optional<bool> JsonField::boolean(const Json& map, const char* key, const char* record) {
    const Json* value = member(map, key);
    if (!value)
        return std::nullopt;
    if (!value->is_boolean())
        wrongType(record, key, "a boolean", *value);
    return value->get<bool>();
}

std::optional<QString> JsonField::text(const Json& map, const char* key, const char* record) {
    const Json* value = member(map, key);
    if (!value)
        return std::nullopt;
    if (!value->is_string())
        wrongType(record, key, "text", *value);
    return QString::fromStdString(value->get_ref<const std::string&>());
}

const JsonField::Json* JsonField::list(const Json& map, const char* key, const char* record) {
    const Json* value = member(map, key);
    if (value && !value->is_array())
        wrongType(record, key, "a list", *value);
    return value;
}
