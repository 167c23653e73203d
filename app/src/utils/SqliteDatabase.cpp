/*
 * Owns one SQLite connection and turns its error codes into exceptions. The constructor opens it,
 * execute() and prepare() first check that it is still open, and failures of running SQL go
 * through fail(), which reads the connection's last error. Moving hands the handle over and leaves
 * the source closed.
 */
#include "utils/SqliteDatabase.h"

#include <sqlite3.h>

#include <utility>

#include "utils/SqliteError.h"
#include "utils/SqliteStatement.h"

namespace {

// A file held by another connection is reported as busy at once rather than waited for.
constexpr int kBusyTimeoutMs = 0;

}  // namespace

SqliteDatabase::SqliteDatabase(const QString& path, Mode mode) : path_(path) {
    // SQLite takes no lock of its own on this connection, so two threads must not use it at the
    // same time.
    int flags = SQLITE_OPEN_NOMUTEX;
    if (mode == Mode::readOnly)
        flags |= SQLITE_OPEN_READONLY;
    else
        flags |= SQLITE_OPEN_READWRITE;
    if (mode == Mode::readWriteCreate)
        flags |= SQLITE_OPEN_CREATE;
    const int code = sqlite3_open_v2(path.toUtf8().constData(), &db_, flags, nullptr);
    if (code != SQLITE_OK) {
        // A failed open can still leave a handle. Its message is copied before close() frees it,
        // and the close is needed here because the destructor does not run when a constructor
        // throws.
        const QString reason =
            db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString::fromUtf8(sqlite3_errstr(code));
        close();
        throw SqliteError(QStringLiteral("%1: cannot open: %2").arg(path, reason));
    }
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
}

SqliteDatabase::~SqliteDatabase() {
    close();
}

SqliteDatabase::SqliteDatabase(SqliteDatabase&& other) noexcept
    : path_(std::move(other.path_)), db_(std::exchange(other.db_, nullptr)) {}

SqliteDatabase& SqliteDatabase::operator=(SqliteDatabase&& other) noexcept {
    if (this != &other) {
        close();
        path_ = std::move(other.path_);
        db_ = std::exchange(other.db_, nullptr);
    }
    return *this;
}

void SqliteDatabase::close() {
    // Every statement is finalised by its own object first; v2 defers the close otherwise.
    if (db_)
        sqlite3_close_v2(std::exchange(db_, nullptr));
}

bool SqliteDatabase::isReadOnly() const {
    return db_ && sqlite3_db_readonly(db_, "main") == 1;
}

void SqliteDatabase::execute(const char* sql) {
    requireOpen();
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(QString::fromUtf8(sql));
}

// The statement keeps a reference to this object for its error reports, so this object must stay
// in place and outlive it.
SqliteStatement SqliteDatabase::prepare(const char* sql) {
    requireOpen();
    return SqliteStatement(*this, sql);
}

void SqliteDatabase::fail(const QString& what) const {
    const QString reason =
        db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("the database is closed");
    throw SqliteError(QStringLiteral("%1: %2: %3").arg(path_, what, reason));
}

void SqliteDatabase::requireOpen() const {
    if (!db_)
        throw SqliteError(QStringLiteral("%1: the database is closed").arg(path_));
}
