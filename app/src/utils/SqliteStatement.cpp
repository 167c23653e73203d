/*
 * Wraps one prepared statement: bind values, step through the rows, read the columns of the
 * current row, then reset() to use it again. Parameter indexes start at 1, column indexes at 0.
 * Failures in preparing, binding and stepping are thrown through the database's fail(), with the
 * SQL text in the message.
 */
#include "utils/SqliteStatement.h"

#include <sqlite3.h>

#include <cstring>
#include <utility>

#include "utils/SqliteDatabase.h"

SqliteStatement::SqliteStatement(const SqliteDatabase& db, const char* sql)
    : db_(db), sql_(QString::fromUtf8(sql)) {
    if (sqlite3_prepare_v2(db.handle(), sql, -1, &statement_, nullptr) != SQLITE_OK) {
        statement_ = nullptr;
        db_.fail(sql_);
    }
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : db_(other.db_), statement_(std::exchange(other.statement_, nullptr)), sql_(other.sql_) {}

void SqliteStatement::bind(int index, qint64 value) {
    if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK)
        db_.fail(sql_);
}

void SqliteStatement::bind(int index, const QString& value) {
    const QByteArray utf8 = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, as utf8 is gone when this method returns.
    if (sqlite3_bind_text(statement_, index, utf8.constData(), static_cast<int>(utf8.size()),
                          SQLITE_TRANSIENT) != SQLITE_OK) {
        db_.fail(sql_);
    }
}

bool SqliteStatement::step() {
    const int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW)
        return true;
    if (code == SQLITE_DONE)
        return false;
    db_.fail(sql_);
}

void SqliteStatement::run() {
    while (step()) {
    }
}

// A statement that has been stepped refuses new values until it is reset. SQLite keeps old
// bindings across a reset, so they are cleared too, and a parameter not bound again is NULL.
void SqliteStatement::reset() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

int SqliteStatement::column(const char* name) const {
    const int count = sqlite3_column_count(statement_);
    for (int i = 0; i < count; ++i) {
        if (std::strcmp(sqlite3_column_name(statement_, i), name) == 0)
            return i;
    }
    return -1;
}

// Check the type before text() or utf8() reads the column, since their conversion can make the
// reported type meaningless.
bool SqliteStatement::isNull(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

bool SqliteStatement::isInteger(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_INTEGER;
}

bool SqliteStatement::isText(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_TEXT;
}

qint64 SqliteStatement::integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

QString SqliteStatement::text(int column) const {
    // The text is fetched before its size, so that the size counts the converted UTF-8 bytes; NULL
    // gives an empty string.
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return QString::fromUtf8(data, sqlite3_column_bytes(statement_, column));
}

QByteArray SqliteStatement::utf8(int column) const {
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return QByteArray(data, sqlite3_column_bytes(statement_, column));
}
