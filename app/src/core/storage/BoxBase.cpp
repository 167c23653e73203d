/*
 * Turns keys and encoded values into file rows and back, with or without encryption. Loading first
 * checks the file's description, or writes it for a new file, and then decodes row by row: one
 * damaged row costs only itself, but a row that fails authentication ends the load. Writing
 * encodes all rows before the file is touched. Without encryption a row's id is the key's own
 * CBOR; with it the id is a keyed hash, and the real key travels inside the sealed value.
 */
#include "core/storage/BoxBase.h"

#include <QCborArray>

#include "core/LogCategories.h"
#include "core/storage/BoxDamagedError.h"
#include "core/storage/BoxDecryptionError.h"
#include "core/storage/BoxStoreError.h"

namespace {

// Written into each new box and compared on later loads, so changing it makes existing boxes fail
// as an unknown format.
const QByteArray kFormat = QByteArrayLiteral("1");

std::optional<QCborValue> parseCbor(const QByteArray& data) {
    QCborParserError error;
    QCborValue value = QCborValue::fromCbor(data, &error);
    if (error.error != QCborError::NoError)
        return std::nullopt;
    return value;
}

}  // namespace

QByteArray BoxBase::encodeValue(const QCborValue& value) {
    return value.toCbor();
}

QCborValue BoxBase::decodeValue(const QByteArray& stored, const QString& boxName,
                                const BoxKey& key) {
    std::optional<QCborValue> value = parseCbor(stored);
    if (!value)
        throw BoxStoreError(QStringLiteral("box \"%1\", key %2: the stored value is damaged")
                                .arg(boxName, key.describe()));
    return std::move(*value);
}

// Takes over the file without looking at it; a wrong type or key shows only when loadStored runs.
BoxBase::BoxBase(QString name, std::unique_ptr<BoxFile> file, int recordType,
                 std::optional<BoxEncryption> encryption)
    : name_(std::move(name)),
      file_(std::move(file)),
      recordType_(recordType),
      encryption_(std::move(encryption)) {}

BoxBase::~BoxBase() = default;

QString BoxBase::describeRecord(const BoxKey& key) const {
    return QStringLiteral("box \"%1\", key %2").arg(name_, key.describe());
}

// A new file gets its description here and passes at once. An existing one must match, and a
// mismatch throws before loadStored reads any record.
void BoxBase::checkDescription() {
    const QByteArray recordType = QByteArray::number(recordType_);
    if (file_->isNew()) {
        std::vector<std::pair<const char*, QByteArray>> entries{{"format", kFormat},
                                                                {"record_type", recordType}};
        if (encryption_)
            entries.emplace_back("key_check", encryption_->keyCheck());
        file_->writeMeta(entries);
        return;
    }
    const QString box = QStringLiteral("box \"%1\" (%2)").arg(name_, file_->path());
    if (file_->meta("format") != kFormat)
        throw BoxDamagedError(QStringLiteral("%1 has an unknown format").arg(box));
    // A missing entry becomes an empty array, which equals no number, so it is reported as a type
    // mismatch.
    const QByteArray storedType = file_->meta("record_type").value_or(QByteArray());
    if (storedType != recordType)
        throw BoxDamagedError(
            QStringLiteral("%1 holds records of type %2, not of type %3")
                .arg(box, QString::fromLatin1(storedType), QString::fromLatin1(recordType)));
    // The presence of this entry is what marks a box as encrypted, so it is compared both ways
    // with whether a key was given.
    const std::optional<QByteArray> keyCheck = file_->meta("key_check");
    if (!encryption_ && keyCheck)
        throw BoxDamagedError(QStringLiteral("%1 is encrypted; it needs its key").arg(box));
    if (encryption_ && !keyCheck)
        throw BoxDamagedError(QStringLiteral("%1 is not encrypted").arg(box));
    // keyCheck has a value here, because the test before this one threw for an encrypted box
    // without it.
    if (encryption_ && *keyCheck != encryption_->keyCheck())
        throw BoxDecryptionError(QStringLiteral("%1 was written with another key").arg(box));
}

std::vector<std::pair<BoxKey, QByteArray>> BoxBase::loadStored() {
    checkDescription();
    // Loading again starts a fresh list, so reasons do not pile up.
    skippedRecords_.clear();
    const std::vector<BoxRow> rows = file_->readAll();
    std::vector<std::pair<BoxKey, QByteArray>> records;
    records.reserve(rows.size());
    for (const BoxRow& row : rows) {
        // BoxDecryptionError is itself a BoxStoreError, so its handler has to come first; in the
        // other order a failed authentication would be skipped like a single damaged record.
        try {
            records.push_back(encryption_ ? decodeEncryptedRow(row) : decodeRow(row));
        } catch (const BoxDecryptionError&) {
            throw;  // an altered encrypted box is not trusted in part
        } catch (const BoxStoreError& error) {
            skipRecord(error.message());
        }
    }
    return records;
}

void BoxBase::skipRecord(const QString& reason) {
    // The record stays in the file untouched (a later write of its key replaces it); the rest
    // of the box is usable.
    qCWarning(lcStorage).noquote() << "A damaged record was skipped:" << reason;
    skippedRecords_.append(reason);
}

void BoxBase::writeStored(const std::vector<std::pair<BoxKey, QByteArray>>& puts,
                          const QList<BoxKey>& removals, bool removeAllFirst) {
    std::vector<BoxRow> rows;
    rows.reserve(puts.size());
    // If sealing fails here, the exception leaves before write is called and the file is
    // unchanged.
    for (const auto& [key, value] : puts)
        rows.push_back(encodeRow(key, value));
    std::vector<QByteArray> removedIds;
    removedIds.reserve(removals.size());
    for (const BoxKey& key : removals)
        removedIds.push_back(rowIdOf(key));
    file_->write(rows, removedIds, removeAllFirst);
}

// Puts and removals both get their ids here, so a key has to encode to the same bytes each time;
// otherwise a removal would miss the row that a put created.
QByteArray BoxBase::rowIdOf(const BoxKey& key) const {
    const QByteArray encodedKey = key.toCbor().toCbor();
    return encryption_ ? encryption_->rowId(encodedKey) : encodedKey;
}

// Binds a sealed value to its box and record id, so values cannot be moved between keys.
QByteArray BoxBase::associatedData(const QByteArray& rowId) const {
    // The zero byte ends the name. Since the name is part of the authenticated bytes, records of a
    // renamed box would no longer open.
    return name_.toUtf8() + '\0' + rowId;
}

BoxRow BoxBase::encodeRow(const BoxKey& key, const QByteArray& value) const {
    const QByteArray rowId = rowIdOf(key);
    if (!encryption_)
        return {rowId, value};
    // The row id is a one-way hash, so the key is sealed together with the value;
    // decodeEncryptedRow gets it back from this two-element array.
    const QByteArray payload = QCborValue(QCborArray{key.toCbor(), value}).toCbor();
    return {rowId, encryption_->seal(payload, associatedData(rowId))};
}

std::pair<BoxKey, QByteArray> BoxBase::decodeRow(const BoxRow& row) const {
    const std::optional<QCborValue> keyValue = parseCbor(row.id);
    const std::optional<BoxKey> key = keyValue ? BoxKey::fromCbor(*keyValue) : std::nullopt;
    if (!key)
        throw BoxStoreError(
            QStringLiteral("box \"%1\" (%2): a record key is damaged").arg(name_, file_->path()));
    return {*key, row.value};
}

// Needs encryption_ to be set. A row that does not open throws BoxDecryptionError and stops the
// load, while one that opens but has a malformed envelope throws BoxStoreError and is skipped.
std::pair<BoxKey, QByteArray> BoxBase::decodeEncryptedRow(const BoxRow& row) const {
    const std::optional<QByteArray> payload = encryption_->open(row.value, associatedData(row.id));
    if (!payload)
        throw BoxDecryptionError(
            QStringLiteral("box \"%1\" (%2): a record does not authenticate; the file was altered "
                           "or damaged")
                .arg(name_, file_->path()));
    const std::optional<QCborValue> pair = parseCbor(*payload);
    const QCborArray parts = pair ? pair->toArray() : QCborArray();
    const std::optional<BoxKey> key =
        parts.size() == 2 ? BoxKey::fromCbor(parts.at(0)) : std::nullopt;
    // A key exists only when the array has two parts, so parts.at(1) is present when it is tested.
    // Hashing the key again proves that it belongs to this row; with a different id, later writes
    // of the key would go to another row.
    if (!key || !parts.at(1).isByteArray() || rowIdOf(*key) != row.id)
        throw BoxStoreError(
            QStringLiteral("box \"%1\" (%2): a record is damaged").arg(name_, file_->path()));
    return {*key, parts.at(1).toByteArray()};
}
