/*
 * Holds one record as numbered fields, kept in a vector sorted by number, and converts it to and
 * from CBOR. Setters replace a field whole, encode writes the vector straight to bytes, and decode
 * reads bytes back without building a map first. The require and nullable getters check presence
 * and type and throw an error that names the box, key and field. Nested records are stored as a
 * list of maps, and each one read back carries the path that leads to it for its own messages.
 */
#include "core/storage/BoxFields.h"

#include <QCborStreamReader>
#include <QCborStreamWriter>
#include <algorithm>
#include <limits>

#include "core/storage/BoxStoreError.h"

namespace {

// Uses the same words as the getters pass for the expected type, so a message reads "holds text,
// expected integer".
QString typeName(QCborValue::Type type) {
    switch (type) {
        case QCborValue::Integer:
            return QStringLiteral("integer");
        case QCborValue::Double:
            return QStringLiteral("real");
        case QCborValue::False:
        case QCborValue::True:
            return QStringLiteral("bool");
        case QCborValue::String:
            return QStringLiteral("text");
        case QCborValue::ByteArray:
            return QStringLiteral("bytes");
        case QCborValue::Array:
            return QStringLiteral("list");
        case QCborValue::Map:
            return QStringLiteral("map");
        case QCborValue::Null:
            return QStringLiteral("null");
        default:
            return QStringLiteral("CBOR type %1").arg(static_cast<int>(type));
    }
}

// CBOR has separate types for false and true, so a wanted True stands for either one; other types
// must match exactly.
bool hasType(QCborValue::Type actual, QCborValue::Type wanted) {
    if (wanted == QCborValue::True)
        return actual == QCborValue::True || actual == QCborValue::False;
    return actual == wanted;
}

// Reads a text or byte string, which CBOR may split into chunks.
template <typename Result, typename ReadChunk>
bool readChunked(ReadChunk readChunk, Result& out) {
    // The loop stops at the end of the string or at an error, and only the former counts as
    // success. Whatever was gathered before an error stays in out, so callers must look at the
    // result.
    auto chunk = readChunk();
    while (chunk.status == QCborStreamReader::Ok) {
        // Most strings come in one chunk: taken as it is, not copied.
        if (out.isNull())
            out = std::move(chunk.data);
        else
            out += chunk.data;
        chunk = readChunk();
    }
    return chunk.status == QCborStreamReader::EndOfString;
}

}  // namespace

BoxFields::BoxFields(const QCborMap& fields, QString boxName, BoxKey key, QString path)
    : boxName_(std::move(boxName)), key_(std::move(key)), path_(std::move(path)) {
    // Goes through setValue, so the fields end up sorted whatever order the map has. A key that is
    // not an integer makes the constructor throw.
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it) {
        if (!it.key().isInteger())
            failDamaged(QStringLiteral("a field number is not an integer"));
        setValue(static_cast<int>(it.key().toInteger()), it.value());
    }
}

// Gives, for example: box "books", key 17, field 4[2]. The last part appears only for nested
// records.
QString BoxFields::context() const {
    QString context = QStringLiteral("box \"%1\", key %2").arg(boxName_, key_.describe());
    if (!path_.isEmpty())
        context += QStringLiteral(", ") + path_;
    return context;
}

// Must not return: require and nullable use the found field right after their checks.
void BoxFields::fail(int field, const QString& problem) const {
    throw BoxStoreError(QStringLiteral("%1: field %2 %3").arg(context()).arg(field).arg(problem));
}

// For bytes that do not form a record at all, whereas fail is about one field that does not suit
// its reader.
void BoxFields::failDamaged(const QString& problem) const {
    throw BoxStoreError(
        QStringLiteral("%1: the stored record is damaged (%2)").arg(context(), problem));
}

// Finds the field or inserts an empty one where it belongs. With fields 1, 4 and 9, slot(6) lands
// on 9 and inserts before it, which keeps the order both binary searches rely on. The reference is
// good only until the next insertion or removal, since the vector may move its elements.
BoxFields::Field& BoxFields::slot(int number) {
    auto it = std::lower_bound(fields_.begin(), fields_.end(), number,
                               [](const Field& field, int n) { return field.number < n; });
    if (it == fields_.end() || it->number != number)
        it = fields_.insert(it, Field(number));
    return *it;
}

// The same search as slot, but it adds nothing: a missing number gives null.
const BoxFields::Field* BoxFields::find(int number) const {
    const auto it = std::lower_bound(fields_.begin(), fields_.end(), number,
                                     [](const Field& field, int n) { return field.number < n; });
    return it != fields_.end() && it->number == number ? &*it : nullptr;
}

// Removing a number that is not there changes nothing, and the remaining fields keep their order.
void BoxFields::remove(int field) {
    std::erase_if(fields_, [field](const Field& f) { return f.number == field; });
}

// Assigning a new Field drops whatever the slot held before, so a field that was text keeps no old
// text once it becomes an integer. The other setters do the same.
void BoxFields::setInt(int field, qint64 value) {
    Field& f = slot(field);
    f = Field(field, QCborValue::Integer);
    f.integer = value;
}

void BoxFields::setBool(int field, bool value) {
    Field& f = slot(field);
    f = Field(field, value ? QCborValue::True : QCborValue::False);
}

void BoxFields::setDouble(int field, double value) {
    Field& f = slot(field);
    f = Field(field, QCborValue::Double);
    f.real = value;
}

void BoxFields::setString(int field, const QString& value) {
    Field& f = slot(field);
    f = Field(field, QCborValue::String);
    f.text = value;
}

void BoxFields::setBytes(int field, const QByteArray& value) {
    Field& f = slot(field);
    f = Field(field, QCborValue::ByteArray);
    f.bytes = value;
}

void BoxFields::setNull(int field) {
    slot(field) = Field(field, QCborValue::Null);
}

// The records are converted now, so later changes to them do not reach this field. An empty vector
// stores an empty list, which is not the same as a missing field.
void BoxFields::setRecords(int field, const std::vector<BoxFields>& records) {
    QCborArray list;
    for (const BoxFields& record : records)
        list.append(record.toCbor());
    setValue(field, list);
}

// Sends each simple type to its setter so that it lands in the member its getter reads; storing an
// integer as composite would make requireInt return the wrong member.
void BoxFields::setValue(int field, const QCborValue& value) {
    switch (value.type()) {
        case QCborValue::Integer:
            return setInt(field, value.toInteger());
        case QCborValue::Double:
            return setDouble(field, value.toDouble());
        case QCborValue::False:
        case QCborValue::True:
            return setBool(field, value.toBool());
        case QCborValue::String:
            return setString(field, value.toString());
        case QCborValue::ByteArray:
            return setBytes(field, value.toByteArray());
        case QCborValue::Null:
            return setNull(field);
        // Lists, maps and any remaining CBOR types are kept as they are, with their own type as
        // the tag.
        default: {
            Field& f = slot(field);
            f = Field(field, value.type());
            f.composite = value;
        }
    }
}

// The reverse of setValue: the type decides which member is valid, and a bool lives in the type
// alone.
QCborValue BoxFields::toValue(const Field& field) {
    switch (field.type) {
        case QCborValue::Integer:
            return field.integer;
        case QCborValue::Double:
            return field.real;
        case QCborValue::False:
        case QCborValue::True:
            return field.type == QCborValue::True;
        case QCborValue::String:
            return field.text;
        case QCborValue::ByteArray:
            return field.bytes;
        case QCborValue::Null:
            return QCborValue(nullptr);
        default:
            return field.composite;
    }
}

// Builds a map value for nesting a record inside another one; encode writes the bytes of a whole
// record.
QCborMap BoxFields::toCbor() const {
    QCborMap map;
    for (const Field& field : fields_)
        map.insert(field.number, toValue(field));
    return map;
}

QByteArray BoxFields::encode() const {
    // Only a reservation to avoid regrowing: a UTF-16 unit takes at most 3 bytes in UTF-8, so a
    // lone text of 5 units gives 16 + 12 + 15 = 43. Composite values are not counted, and the
    // array grows for them.
    qsizetype estimate = 16;
    for (const Field& field : fields_)
        estimate += 12 + 3 * field.text.size() + field.bytes.size();
    QByteArray encoded;
    encoded.reserve(estimate);
    QCborStreamWriter writer(&encoded);
    // The count is written up front, so the loop must append exactly one number and one value per
    // field.
    writer.startMap(static_cast<quint64>(fields_.size()));
    for (const Field& field : fields_) {
        writer.append(qint64{field.number});
        switch (field.type) {
            case QCborValue::Integer:
                writer.append(field.integer);
                break;
            case QCborValue::Double:
                writer.append(field.real);
                break;
            case QCborValue::False:
            case QCborValue::True:
                writer.append(field.type == QCborValue::True);
                break;
            case QCborValue::String:
                writer.append(field.text);
                break;
            case QCborValue::ByteArray:
                writer.append(field.bytes);
                break;
            case QCborValue::Null:
                writer.append(nullptr);
                break;
            default:
                field.composite.toCbor(writer);
        }
    }
    writer.endMap();
    return encoded;
}

// Reads one field value; false when it is not a value a field can hold.
bool BoxFields::readValue(QCborStreamReader& reader, Field& field) {
    // Each branch has to leave the reader on the next element, as decode expects a field number
    // there.
    bool ok = true;
    if (reader.isUnsignedInteger() || reader.isNegativeInteger()) {
        const quint64 magnitude = reader.isUnsignedInteger() ? reader.toUnsignedInteger()
                                                             : quint64(reader.toNegativeInteger());
        // CBOR integers reach beyond qint64. The extra 1 lets in the lowest value,
        // -9223372036854775808, while a positive 9223372036854775808 is refused.
        ok = magnitude <=
             quint64(std::numeric_limits<qint64>::max()) + (reader.isNegativeInteger() ? 1 : 0);
        field.type = QCborValue::Integer;
        field.integer = reader.toInteger();
        reader.next();
    } else if (reader.isString()) {
        field.type = QCborValue::String;
        // No next() is needed here: reading up to the end of the string already moves the reader
        // past it. The same goes for byte strings.
        ok = readChunked([&] { return reader.readString(); }, field.text);
    } else if (reader.isByteArray()) {
        field.type = QCborValue::ByteArray;
        ok = readChunked([&] { return reader.readByteArray(); }, field.bytes);
    } else if (reader.isDouble() || reader.isFloat() || reader.isFloat16()) {
        // All three widths become a double, so a shorter float written elsewhere still reads as a
        // real.
        field.type = QCborValue::Double;
        field.real = reader.isDouble()  ? reader.toDouble()
                     : reader.isFloat() ? double(reader.toFloat())
                                        : double(reader.toFloat16());
        reader.next();
    } else if (reader.isBool() || reader.isNull()) {
        field.type = reader.isNull()   ? QCborValue::Null
                     : reader.toBool() ? QCborValue::True
                                       : QCborValue::False;
        reader.next();
    } else {
        // Reads the whole nested value and moves past it. A parse error inside does not show in
        // the result of this method; it stays in the reader, where decode checks for it.
        field.composite = QCborValue::fromCbor(reader);
        field.type = field.composite.type();
    }
    return ok;
}

// Starts from an empty record so that failures can already name the box and key. Fields are added
// as they are read, and any damage throws, so a half-read record is never returned.
BoxFields BoxFields::decode(const QByteArray& stored, QString boxName, BoxKey key) {
    BoxFields record(QCborMap(), std::move(boxName), std::move(key));
    QCborStreamReader reader(stored);
    if (!reader.isMap())
        record.failDamaged(QStringLiteral("it is not a field map"));
    // The length comes from the stored bytes and may be wrong, so the reservation stops at 64: a
    // header claiming 1000000 fields reserves 64, and the vector grows as fields really arrive.
    if (reader.isLengthKnown())
        record.fields_.reserve(static_cast<std::size_t>(std::min<quint64>(reader.length(), 64)));
    reader.enterContainer();
    while (reader.lastError() == QCborError::NoError && reader.hasNext()) {
        if (!reader.isInteger())
            record.failDamaged(QStringLiteral("a field number is not an integer"));
        const qint64 number = reader.toInteger();
        // Checked before the cast to int, which would otherwise fold a large number onto some
        // other field.
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
            record.failDamaged(QStringLiteral("field number %1 is out of range").arg(number));
        reader.next();
        Field field(static_cast<int>(number));
        if (!readValue(reader, field))
            record.failDamaged(QStringLiteral("field %1 cannot be read").arg(number));
        // If a number occurs twice, the later value replaces the earlier one.
        record.slot(field.number) = std::move(field);
    }
    // The loop also ends on a parse error, for example when the bytes stop in the middle of the
    // map, so this has to be asked before the record is accepted.
    if (reader.lastError() != QCborError::NoError)
        record.failDamaged(reader.lastError().toString());
    reader.leaveContainer();
    return record;
}

// Absence and a wrong type get separate messages. A stored null counts as a wrong type here;
// fields that may be null are read through nullable.
const BoxFields::Field& BoxFields::require(int field, QCborValue::Type type,
                                           const char* expected) const {
    const Field* found = find(field);
    if (!found)
        fail(field, QStringLiteral("is missing (expected %1)").arg(QLatin1String(expected)));
    if (!hasType(found->type, type))
        fail(field, QStringLiteral("holds %1, expected %2")
                        .arg(typeName(found->type), QLatin1String(expected)));
    return *found;
}

// Null is a valid answer and gives a null pointer, but a missing field still throws, so a field
// that was never written is not mistaken for an empty one.
const BoxFields::Field* BoxFields::nullable(int field, QCborValue::Type type,
                                            const char* expected) const {
    const Field* found = find(field);
    if (!found)
        fail(field,
             QStringLiteral("is missing (expected %1 or null)").arg(QLatin1String(expected)));
    if (found->type == QCborValue::Null)
        return nullptr;
    if (!hasType(found->type, type))
        fail(field, QStringLiteral("holds %1, expected %2 or null")
                        .arg(typeName(found->type), QLatin1String(expected)));
    return found;
}

qint64 BoxFields::requireInt(int field) const {
    return require(field, QCborValue::Integer, "integer").integer;
}

bool BoxFields::requireBool(int field) const {
    // require lets both bool types through, and the type itself then tells which value it is.
    return require(field, QCborValue::True, "bool").type == QCborValue::True;
}

double BoxFields::requireDouble(int field) const {
    // Nothing is converted: an integer 2 stored in this field fails with "holds integer, expected
    // real".
    return require(field, QCborValue::Double, "real").real;
}

QString BoxFields::requireString(int field) const {
    return require(field, QCborValue::String, "text").text;
}

QByteArray BoxFields::requireBytes(int field) const {
    return require(field, QCborValue::ByteArray, "bytes").bytes;
}

QCborArray BoxFields::requireList(int field) const {
    return require(field, QCborValue::Array, "list").composite.toArray();
}

QCborMap BoxFields::requireMap(int field) const {
    return require(field, QCborValue::Map, "map").composite.toMap();
}

// Each element must be a map. One bad element throws and no partial list is returned; an empty
// list gives an empty vector.
std::vector<BoxFields> BoxFields::requireRecords(int field) const {
    const QCborArray list = requireList(field);
    std::vector<BoxFields> records;
    records.reserve(list.size());
    for (qsizetype i = 0; i < list.size(); ++i) {
        // Paths grow with depth: element 0 of field 7, inside element 2 of field 4, becomes "field
        // 4[2], field 7[0]".
        QString path = QStringLiteral("field %1[%2]").arg(field).arg(i);
        if (!path_.isEmpty())
            path = path_ + QStringLiteral(", ") + path;
        if (!list.at(i).isMap())
            fail(field, QStringLiteral("[%1] holds %2, expected a record")
                            .arg(i)
                            .arg(typeName(list.at(i).type())));
        // The nested record gets the key of the outer one, since it has none of its own; the path
        // tells the two apart in messages.
        records.emplace_back(list.at(i).toMap(), boxName_, key_, path);
    }
    return records;
}

// An empty result means the field holds null. A missing field or another type has already thrown
// in nullable.
std::optional<qint64> BoxFields::nullableInt(int field) const {
    const Field* found = nullable(field, QCborValue::Integer, "integer");
    if (!found)
        return std::nullopt;
    return found->integer;
}

std::optional<QString> BoxFields::nullableString(int field) const {
    const Field* found = nullable(field, QCborValue::String, "text");
    if (!found)
        return std::nullopt;
    return found->text;
}
