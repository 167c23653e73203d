#pragma once

#include <QString>

// A request to move an account to another username.
struct ChangingUsernameEntity {
    QString oldUsername;
    QString newUsername;
    QString usernameType;  // "email", "phone" or "" (of the new username)
    QString password;
    QString type;

    bool operator==(const ChangingUsernameEntity&) const = default;
};
