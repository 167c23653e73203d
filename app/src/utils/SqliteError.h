#pragma once

#include <QString>
#include <stdexcept>

// A failed SQLite operation: the file could not be opened, is not a database, lacks a table,
// or holds a value of another kind than expected. The message names the file and the cause.
class SqliteError : public std::runtime_error {
public:
    explicit SqliteError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};
