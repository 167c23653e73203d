#pragma once

#include <QString>

struct sqlite3;
class SqliteStatement;

// One connection to an SQLite database file, closed with the object. Every failure throws
// SqliteError naming the file. Statements take values through positional parameters only.
class SqliteDatabase {
public:
    enum class Mode { readOnly, readWrite, readWriteCreate };

    SqliteDatabase() = default;
    // Opens the file; readOnly and readWrite refuse a file that does not exist. readWrite opens
    // a file the system does not let this process write read-only (isReadOnly()).
    SqliteDatabase(const QString& path, Mode mode);
    ~SqliteDatabase();
    SqliteDatabase(SqliteDatabase&& other) noexcept;
    SqliteDatabase& operator=(SqliteDatabase&& other) noexcept;
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    bool isOpen() const { return db_ != nullptr; }
    // True when writes are refused: opened readOnly, or the file cannot be written.
    bool isReadOnly() const;
    void close();

    // Runs statements that take no values.
    void execute(const char* sql);
    SqliteStatement prepare(const char* sql);

    const QString& path() const { return path_; }
    sqlite3* handle() const { return db_; }
    // Throws SqliteError with the connection's last error, prefixed by what was attempted.
    [[noreturn]] void fail(const QString& what) const;

private:
    void requireOpen() const;

    QString path_;
    sqlite3* db_ = nullptr;
};
