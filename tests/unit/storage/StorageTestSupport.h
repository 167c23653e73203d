/*
 * Supplies the storage tests with a sample record, an in-memory credential store and two helpers
 * for box files. TrackAdapter turns a Track into numbered fields and back, so a box can store it
 * like one of the program's own records. MemoryCredentialStore stands in for a keyring whose
 * contents and failures a test sets directly through public fields. The file helpers work beside
 * the box classes, to damage a closed file or to search its raw bytes.
 */
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QCoro/QCoroTask>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <exception>
#include <functional>
#include <map>

#include "AsyncTest.h"

#include "core/storage/TypeAdapter.h"
#include "platform/CredentialStore.h"
#include "platform/KeyringError.h"

namespace storage_test {

struct Chapter {
    qint64 start = 0;
    QString name;
    // Compares member by member; Track's own comparison needs it for the chapters vector.
    bool operator==(const Chapter&) const = default;
};

// A small record with every kind of field the program's records use.
struct Track {
    qint64 id = -1;
    QString title;
    bool saved = false;
    double length = 0;
    std::optional<qint64> bookId;
    std::vector<Chapter> chapters;
    bool operator==(const Track&) const = default;
};

// Fields: 0 id, 1 title, 2 saved, 3 length, 4 bookId (may be null), 5 chapters.
class TrackAdapter : public TypeAdapter<Track> {
public:
    // `alter` gets the finished fields of each record written, so a test can store a record that
    // differs from what this adapter would write.
    explicit TrackAdapter(int typeId = 7, std::function<void(BoxFields&)> alter = {})
        : typeId_(typeId), alter_(std::move(alter)) {}

    int typeId() const override { return typeId_; }

    BoxFields write(const Track& track) const override {
        BoxFields fields;
        fields.setInt(0, track.id);
        fields.setString(1, track.title);
        fields.setBool(2, track.saved);
        fields.setDouble(3, track.length);
        // A missing bookId is written as an explicit null rather than left out, and read takes it
        // back through nullableInt, so no value stays distinct from 0.
        track.bookId ? fields.setInt(4, *track.bookId) : fields.setNull(4);
        std::vector<BoxFields> chapters;
        for (const Chapter& chapter : track.chapters) {
            BoxFields nested;
            nested.setInt(0, chapter.start);
            nested.setString(1, chapter.name);
            chapters.push_back(nested);
        }
        fields.setRecords(5, chapters);
        // Runs last, so that no later set call undoes the change. The check is needed because
        // calling an empty std::function throws.
        if (alter_)
            alter_(fields);
        return fields;
    }

    // The field numbers must match those in write, and the values must follow the member order of
    // Track because they fill it by position. The chapters start empty and are added one by one.
    Track read(const BoxFields& fields) const override {
        Track track{fields.requireInt(0),    fields.requireString(1), fields.requireBool(2),
                    fields.requireDouble(3), fields.nullableInt(4),   {}};
        for (const BoxFields& nested : fields.requireRecords(5))
            track.chapters.push_back({nested.requireInt(0), nested.requireString(1)});
        return track;
    }

private:
    int typeId_;
    std::function<void(BoxFields&)> alter_;
};

// A credential store in memory. `down` makes every operation fail as a keyring that cannot
// be reached or that refuses; `writesFail` only makes writes fail.
class MemoryCredentialStore : public CredentialStore {
public:
    // Tests read and change this map directly, which works even while `down` is set.
    std::map<QString, QString> entries;
    std::optional<KeyringError::Kind> down;
    bool writesFail = false;

    QCoro::Task<std::optional<QString>> read(const QString& entry) override {
        failWhenDown("read");
        const auto it = entries.find(entry);
        if (it == entries.end())
            co_return std::nullopt;
        // A copy: QCoro moves from a non-const lvalue given to co_return.
        co_return std::optional<QString>(it->second);
    }
    // `down` is checked before writesFail, so with both set its kind is the one thrown. An
    // existing entry is replaced.
    QCoro::Task<> write(const QString& entry, const QString& secret) override {
        failWhenDown("write");
        if (writesFail)
            throw KeyringError("the keyring refused the write", KeyringError::Kind::refused);
        entries[entry] = secret;
        // Nothing is awaited here, so this statement is what makes the function a coroutine.
        co_return;
    }
    QCoro::Task<> remove(const QString& entry) override {
        failWhenDown("remove");
        // Erasing an entry that does not exist does nothing, so removing twice is no error.
        entries.erase(entry);
        co_return;
    }

private:
    void failWhenDown(const char* operation) const {
        if (down)
            throw KeyringError(QStringLiteral("cannot %1: the keyring is down").arg(operation),
                               *down);
    }
};

// Runs one statement on a closed box file.
inline void changeFile(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    // sqlite3_open creates a missing file, which lets a test build a foreign database at a box's
    // path. A failed ASSERT leaves this function only; the calling test goes on.
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The raw bytes of every file below `folder`.
inline QByteArray allFileBytes(const QString& folder) {
    QByteArray bytes;
    // Hidden files and subfolders are included, so side files of a database are searched too. The
    // order of files is not fixed: use the result to look for bytes, not to compare two folders.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            bytes += file.readAll();
    }
    return bytes;
}

}  // namespace storage_test
