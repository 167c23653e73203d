#pragma once

#include <QByteArray>
#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QString>
#include <optional>
#include <vector>

#include "core/storage/BoxKey.h"

class QCborStreamReader;

// A record as it is stored: values under field numbers, written as one CBOR map. Adapters
// write a record with the set* operations and read it back with the require* operations; a
// field that is missing or holds another type than asked for throws BoxStoreError naming the
// box, key and field.
class BoxFields {
public:
    BoxFields() = default;
    // A record of box `boxName` under `key`; `path` locates a nested record in it
    // ("field 22[3]"). They only serve the error messages.
    BoxFields(const QCborMap& fields, QString boxName, BoxKey key, QString path = {});

    // The stored form, and back; decode() throws BoxStoreError for damaged data.
    QByteArray encode() const;
    static BoxFields decode(const QByteArray& stored, QString boxName, BoxKey key);

    void setInt(int field, qint64 value);
    void setBool(int field, bool value);
    void setDouble(int field, double value);
    void setString(int field, const QString& value);
    void setBytes(int field, const QByteArray& value);
    void setNull(int field);
    void setList(int field, const QCborArray& value) { setValue(field, value); }
    void setMap(int field, const QCborMap& value) { setValue(field, value); }
    void setRecords(int field, const std::vector<BoxFields>& records);
    void setValue(int field, const QCborValue& value);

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

    bool contains(int field) const { return find(field) != nullptr; }
    void remove(int field);
    QCborMap toCbor() const;
    // Where the record comes from: box "audios", key 5, field 22[3].
    QString context() const;

private:
    // One field; texts and byte strings are kept as they are, lists and maps as CBOR values.
    struct Field {
        explicit Field(int number = 0, QCborValue::Type type = QCborValue::Null)
            : number(number), type(type) {}
        int number;
        QCborValue::Type type;
        qint64 integer = 0;
        double real = 0;
        QString text;
        QByteArray bytes;
        QCborValue composite;
    };

    static bool readValue(QCborStreamReader& reader, Field& field);
    Field& slot(int number);
    const Field* find(int number) const;
    const Field& require(int field, QCborValue::Type type, const char* expected) const;
    const Field* nullable(int field, QCborValue::Type type, const char* expected) const;
    static QCborValue toValue(const Field& field);
    [[noreturn]] void fail(int field, const QString& problem) const;
    [[noreturn]] void failDamaged(const QString& problem) const;

    std::vector<Field> fields_;  // ascending field numbers
    QString boxName_;
    BoxKey key_;
    QString path_;
};
