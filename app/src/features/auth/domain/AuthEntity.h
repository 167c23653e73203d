/*
 * Holds the sign-in fields that LoginModel serializes and RegisterEntity extends with personal
 * data.
 */
#pragma once

#include <QString>

// A sign-in request.
struct AuthEntity {
    QString username;
    QString password;
    QString type;
    QString version;
    QString os;

    bool operator==(const AuthEntity&) const = default;
};
