#pragma once

#include <QString>
#include <optional>

// One form field: its text and the validation error shown under it (none when valid).
struct ValueObjectEntity {
    QString value;
    std::optional<QString> error;

    bool operator==(const ValueObjectEntity&) const = default;
};
