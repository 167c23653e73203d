#include "core/storage/BoxFields.h"

#include "core/storage/BoxStoreError.h"

namespace {

QString typeName(const QCborValue& value) {
    switch (value.type()) {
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
            return QStringLiteral("CBOR type %1").arg(static_cast<int>(value.type()));
    }
}

bool hasType(const QCborValue& value, QCborValue::Type type) {
    if (type == QCborValue::True)
        return value.isBool();
    return value.type() == type;
}

}  // namespace

BoxFields::BoxFields(QCborMap fields, QString boxName, BoxKey key, QString path)
    : fields_(std::move(fields)),
      boxName_(std::move(boxName)),
      key_(std::move(key)),
      path_(std::move(path)) {}

QString BoxFields::context() const {
    QString context = QStringLiteral("box \"%1\", key %2").arg(boxName_, key_.describe());
    if (!path_.isEmpty())
        context += QStringLiteral(", ") + path_;
    return context;
}

void BoxFields::setRecords(int field, const std::vector<BoxFields>& records) {
    QCborArray list;
    for (const BoxFields& record : records)
        list.append(record.fields_);
    fields_.insert(field, list);
}

QCborValue BoxFields::require(int field, QCborValue::Type type, const char* expected) const {
    const auto it = fields_.constFind(field);
    if (it == fields_.constEnd())
        fail(field, QStringLiteral("is missing (expected %1)").arg(QLatin1String(expected)));
    QCborValue found = it.value();
    if (!hasType(found, type))
        fail(field,
             QStringLiteral("holds %1, expected %2").arg(typeName(found), QLatin1String(expected)));
    return found;
}

std::optional<QCborValue> BoxFields::nullable(int field, QCborValue::Type type,
                                              const char* expected) const {
    const auto it = fields_.constFind(field);
    if (it == fields_.constEnd())
        fail(field,
             QStringLiteral("is missing (expected %1 or null)").arg(QLatin1String(expected)));
    const QCborValue value = it.value();
    if (value.isNull())
        return std::nullopt;
    if (!hasType(value, type))
        fail(field, QStringLiteral("holds %1, expected %2 or null")
                        .arg(typeName(value), QLatin1String(expected)));
    return value;
}

void BoxFields::fail(int field, const QString& problem) const {
    throw BoxStoreError(QStringLiteral("%1: field %2 %3").arg(context()).arg(field).arg(problem));
}

qint64 BoxFields::requireInt(int field) const {
    return require(field, QCborValue::Integer, "integer").toInteger();
}

bool BoxFields::requireBool(int field) const {
    return require(field, QCborValue::True, "bool").toBool();
}

double BoxFields::requireDouble(int field) const {
    return require(field, QCborValue::Double, "real").toDouble();
}

QString BoxFields::requireString(int field) const {
    return require(field, QCborValue::String, "text").toString();
}

QByteArray BoxFields::requireBytes(int field) const {
    return require(field, QCborValue::ByteArray, "bytes").toByteArray();
}

QCborArray BoxFields::requireList(int field) const {
    return require(field, QCborValue::Array, "list").toArray();
}

QCborMap BoxFields::requireMap(int field) const {
    return require(field, QCborValue::Map, "map").toMap();
}

std::vector<BoxFields> BoxFields::requireRecords(int field) const {
    const QCborArray list = requireList(field);
    std::vector<BoxFields> records;
    records.reserve(list.size());
    for (qsizetype i = 0; i < list.size(); ++i) {
        QString path = QStringLiteral("field %1[%2]").arg(field).arg(i);
        if (!path_.isEmpty())
            path = path_ + QStringLiteral(", ") + path;
        if (!list.at(i).isMap())
            fail(field, QStringLiteral("[%1] holds %2, expected a record")
                            .arg(i)
                            .arg(typeName(list.at(i))));
        records.emplace_back(list.at(i).toMap(), boxName_, key_, path);
    }
    return records;
}

std::optional<qint64> BoxFields::nullableInt(int field) const {
    const auto value = nullable(field, QCborValue::Integer, "integer");
    if (!value)
        return std::nullopt;
    return value->toInteger();
}

std::optional<QString> BoxFields::nullableString(int field) const {
    const auto value = nullable(field, QCborValue::String, "text");
    if (!value)
        return std::nullopt;
    return value->toString();
}
