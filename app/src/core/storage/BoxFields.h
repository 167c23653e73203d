#pragma once

#include <QByteArray>
#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QString>
#include <optional>
#include <vector>

#include "core/storage/BoxKey.h"

// A record as it is stored: values under field numbers. Adapters write a record with the
// set* operations and read it back with the require* operations; a field that is missing or
// holds another type than asked for throws BoxStoreError naming the box, key and field.
class BoxFields {
public:
    BoxFields() = default;
    // A stored record of box `boxName` under `key`; `path` locates a nested record in it
    // ("field 22[3]"). They only serve the error messages.
    BoxFields(QCborMap fields, QString boxName, BoxKey key, QString path = {});

    void setInt(int field, qint64 value) { fields_.insert(field, value); }
    void setBool(int field, bool value) { fields_.insert(field, value); }
    void setDouble(int field, double value) { fields_.insert(field, value); }
    void setString(int field, const QString& value) { fields_.insert(field, value); }
    void setBytes(int field, const QByteArray& value) { fields_.insert(field, value); }
    void setNull(int field) { fields_.insert(field, QCborValue(nullptr)); }
    void setList(int field, const QCborArray& value) { fields_.insert(field, value); }
    void setMap(int field, const QCborMap& value) { fields_.insert(field, value); }
    void setRecords(int field, const std::vector<BoxFields>& records);
    void setValue(int field, const QCborValue& value) { fields_.insert(field, value); }

    qint64 requireInt(int field) const;
    bool requireBool(int field) const;
    double requireDouble(int field) const;
    QString requireString(int field) const;
    QByteArray requireBytes(int field) const;
    QCborArray requireList(int field) const;
    QCborMap requireMap(int field) const;
    // A list of nested records, each readable with the same operations.
    std::vector<BoxFields> requireRecords(int field) const;
    // Fields that may hold null: nothing for null, the value otherwise.
    std::optional<qint64> nullableInt(int field) const;
    std::optional<QString> nullableString(int field) const;

    bool contains(int field) const { return fields_.contains(field); }
    const QCborMap& toCbor() const { return fields_; }
    // Where the record comes from: box "audios", key 5, field 22[3].
    QString context() const;

private:
    QCborValue require(int field, QCborValue::Type type, const char* expected) const;
    std::optional<QCborValue> nullable(int field, QCborValue::Type type,
                                       const char* expected) const;
    [[noreturn]] void fail(int field, const QString& problem) const;

    QCborMap fields_;
    QString boxName_;
    BoxKey key_;
    QString path_;
};
