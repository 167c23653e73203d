#pragma once

#include <QByteArray>
#include <QString>

struct sqlite3_stmt;
class SqliteDatabase;

// A prepared statement of a SqliteDatabase, finalised with the object. Values are bound to
// positional parameters (counting from 1); columns are read by index, found by name.
class SqliteStatement {
public:
    SqliteStatement(const SqliteDatabase& db, const char* sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    SqliteStatement& operator=(SqliteStatement&&) = delete;

    void bind(int index, qint64 value);
    void bind(int index, const QString& value);

    // Steps once: true when a row is ready, false when the statement is done.
    bool step();
    // Steps to the end (for statements that give no rows).
    void run();
    void reset();

    // The index of the named column of the result, -1 when there is none.
    int column(const char* name) const;
    bool isNull(int column) const;
    bool isInteger(int column) const;
    bool isText(int column) const;
    qint64 integer(int column) const;
    QString text(int column) const;
    // The text as stored (UTF-8), without conversion.
    QByteArray utf8(int column) const;

private:
    const SqliteDatabase& db_;
    sqlite3_stmt* statement_ = nullptr;
    QString sql_;
};
