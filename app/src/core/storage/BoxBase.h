#pragma once

#include <QCborValue>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/storage/BoxEncryption.h"
#include "core/storage/BoxFile.h"
#include "core/storage/BoxKey.h"

// The untyped half of a box: its file, its optional encryption, the encoding of keys and
// values into stored rows, and the change signal.
class BoxBase : public QObject {
    Q_OBJECT

public:
    // The record type of a box of mixed values.
    static constexpr int kUntyped = -1;

    // The stored form of a single value (the values of an untyped box), and back; decodeValue
    // throws BoxStoreError for damaged data.
    static QByteArray encodeValue(const QCborValue& value);
    static QCborValue decodeValue(const QByteArray& stored, const QString& boxName,
                                  const BoxKey& key);

    ~BoxBase() override;

    const QString& name() const { return name_; }
    int recordType() const { return recordType_; }
    bool isEncrypted() const { return encryption_.has_value(); }
    // The open file, for tests that need to provoke faults.
    BoxFile& file() { return *file_; }
    // Why each stored record that could not be decoded at load was skipped.
    const QStringList& skippedRecords() const { return skippedRecords_; }

signals:
    // After a write is durable: the keys it wrote or removed, in key order.
    void changed(const QList<BoxKey>& keys);

protected:
    BoxBase(QString name, std::unique_ptr<BoxFile> file, int recordType,
            std::optional<BoxEncryption> encryption);

    // Checks the box description (format, record type, key) and gives every stored record:
    // its key and its encoded value. A record whose key or envelope is damaged is skipped
    // (skipRecord); an encrypted record that does not authenticate throws BoxDecryptionError.
    std::vector<std::pair<BoxKey, QByteArray>> loadStored();
    // Leaves a record that cannot be decoded out of memory and logs why.
    void skipRecord(const QString& reason);
    // One transaction; throws BoxStoreError and leaves the file as it was when it fails.
    void writeStored(const std::vector<std::pair<BoxKey, QByteArray>>& puts,
                     const QList<BoxKey>& removals, bool removeAllFirst);
    // For messages: box "books", key 17.
    QString describeRecord(const BoxKey& key) const;

private:
    void checkDescription();
    QByteArray rowIdOf(const BoxKey& key) const;
    QByteArray associatedData(const QByteArray& rowId) const;
    BoxRow encodeRow(const BoxKey& key, const QByteArray& value) const;
    std::pair<BoxKey, QByteArray> decodeRow(const BoxRow& row) const;
    std::pair<BoxKey, QByteArray> decodeEncryptedRow(const BoxRow& row) const;

    QString name_;
    std::unique_ptr<BoxFile> file_;
    int recordType_;
    std::optional<BoxEncryption> encryption_;
    QStringList skippedRecords_;
};
