#pragma once

#include <QString>
#include <stdexcept>

// A failure of the box store: a box file that cannot be opened or written, a record that
// does not have the stored layout, a misuse of the store. The message names the box and,
// where there is one, the record key and field.
class BoxStoreError : public std::runtime_error {
public:
    explicit BoxStoreError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}

    const QString& message() const { return message_; }

private:
    QString message_;
};
