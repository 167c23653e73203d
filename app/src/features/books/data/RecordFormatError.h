#pragma once

#include <QString>
#include <stdexcept>

// A server record that cannot be read: a value of another JSON type than its field has, or a
// required member that is missing. It aborts the whole answer it came in.
class RecordFormatError : public std::runtime_error {
public:
    explicit RecordFormatError(const QString& message)
        : std::runtime_error(message.toStdString()) {}
};
