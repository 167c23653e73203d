#pragma once

#include <QCoro/QCoroTask>
#include <algorithm>
#include <functional>
#include <map>

#include "core/storage/BoxBase.h"
#include "core/storage/BoxStoreError.h"

// A box of records of one type, all held in memory in key order. Reads are immediate; a
// write goes to the file first, in one transaction, and only then to memory, so memory
// always matches the file. A write task completes when the data is durable and throws
// BoxStoreError when it could not be written (memory and file are then unchanged).
template <typename T>
class Box : public BoxBase {
public:
    // The stored form of a record, and back (throwing BoxStoreError when it does not decode).
    using Encoder = std::function<QByteArray(const T&)>;
    using Decoder = std::function<T(const QByteArray& stored, const BoxKey& key)>;

    Box(QString name, std::unique_ptr<BoxFile> file, int recordType,
        std::optional<BoxEncryption> encryption, Encoder encode, Decoder decode)
        : BoxBase(std::move(name), std::move(file), recordType, std::move(encryption)),
          encode_(std::move(encode)),
          decode_(std::move(decode)) {}

    // Reads every stored record. A record that does not decode is skipped (skippedRecords());
    // throws BoxStoreError when the file cannot be read, BoxDamagedError when it is no box.
    void load() {
        std::map<BoxKey, T> records;
        for (auto& [key, value] : loadStored()) {
            try {
                records.insert_or_assign(key, decode_(value, key));
            } catch (const BoxStoreError& error) {
                skipRecord(error.message());
            }
        }
        records_ = std::move(records);
    }

    std::optional<T> get(const BoxKey& key) const {
        const auto it = records_.find(key);
        if (it == records_.end())
            return std::nullopt;
        return it->second;
    }
    bool containsKey(const BoxKey& key) const { return records_.contains(key); }
    qsizetype size() const { return static_cast<qsizetype>(records_.size()); }
    bool isEmpty() const { return records_.empty(); }

    std::vector<T> values() const {
        std::vector<T> values;
        values.reserve(records_.size());
        for (const auto& entry : records_)
            values.push_back(entry.second);
        return values;
    }
    QList<BoxKey> keys() const {
        QList<BoxKey> keys;
        keys.reserve(size());
        for (const auto& entry : records_)
            keys.append(entry.first);
        return keys;
    }

    QCoro::Task<> put(BoxKey key, T value) {
        std::vector<std::pair<BoxKey, T>> entries;
        entries.emplace_back(std::move(key), std::move(value));
        writeNow(std::move(entries));
        co_return;
    }
    // All or nothing; a key given twice keeps its last value.
    QCoro::Task<> putAll(std::vector<std::pair<BoxKey, T>> entries) {
        writeNow(std::move(entries));
        co_return;
    }
    QCoro::Task<> remove(BoxKey key) {
        removeNow({key});
        co_return;
    }
    QCoro::Task<> removeAll(QList<BoxKey> keys) {
        removeNow(keys);
        co_return;
    }
    QCoro::Task<> clear() {
        if (records_.empty())
            co_return;
        const QList<BoxKey> removed = keys();
        writeStored({}, {}, true);
        records_.clear();
        emit changed(removed);
    }

private:
    void writeNow(std::vector<std::pair<BoxKey, T>> entries) {
        if (entries.empty())
            return;
        std::vector<std::pair<BoxKey, QByteArray>> encoded;
        encoded.reserve(entries.size());
        for (const auto& [key, value] : entries)
            encoded.emplace_back(key, encode_(value));
        writeStored(encoded, {}, false);
        QList<BoxKey> written;
        written.reserve(static_cast<qsizetype>(entries.size()));
        for (auto& [key, value] : entries) {
            written.append(key);
            records_.insert_or_assign(std::move(key), std::move(value));
        }
        emit changed(sortedUnique(std::move(written)));
    }

    void removeNow(const QList<BoxKey>& keys) {
        QList<BoxKey> present;
        for (const BoxKey& key : keys)
            if (records_.contains(key))
                present.append(key);
        if (present.isEmpty())
            return;
        writeStored({}, present, false);
        for (const BoxKey& key : present)
            records_.erase(key);
        emit changed(sortedUnique(std::move(present)));
    }

    static QList<BoxKey> sortedUnique(QList<BoxKey> keys) {
        std::sort(keys.begin(), keys.end());
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
        return keys;
    }

    Encoder encode_;
    Decoder decode_;
    std::map<BoxKey, T> records_;
};

// The settings box: values of mixed type (text, bool, number, map) under text keys.
using UntypedBox = Box<QCborValue>;
