#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// One stored row of a box: the on-disk record id and the stored value.
struct BoxRow {
    QByteArray id;
    QByteArray value;
};

// The SQLite database file of one box. The file is locked for the life of the object, so a
// second process cannot open (and change) it underneath the in-memory copy. Every failure
// throws BoxStoreError naming the box and the file; BoxDamagedError when the file is not a
// box database or its pages are malformed.
class BoxFile {
public:
    BoxFile(const QString& path, const QString& boxName);
    ~BoxFile();
    BoxFile(const BoxFile&) = delete;
    BoxFile& operator=(const BoxFile&) = delete;

    std::vector<BoxRow> readAll() const;
    std::optional<QByteArray> meta(const char* name) const;
    // True when the file held no box yet (it was just created, or an empty database).
    bool isNew() const { return isNew_; }

    // One transaction: all of it is written, or (on a throw) nothing.
    void write(const std::vector<BoxRow>& puts, const std::vector<QByteArray>& removals,
               bool removeAllFirst);
    // Writes the box description entries in one transaction.
    void writeMeta(const std::vector<std::pair<const char*, QByteArray>>& entries);

    const QString& path() const { return path_; }
    // The open database, for tests that need to provoke faults.
    sqlite3* handle() const { return db_; }

private:
    void execute(const char* sql) const;
    sqlite3_stmt* prepare(const char* sql) const;
    void checkIsBoxFile() const;
    [[noreturn]] void fail(const QString& what, sqlite3_stmt* statementToReset = nullptr) const;

    QString path_;
    QString boxName_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    bool isNew_ = false;
};
