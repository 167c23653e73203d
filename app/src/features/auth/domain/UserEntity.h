#pragma once

#include <QString>

// The signed-in user. Present in the session state means somebody is signed in.
struct UserEntity {
    QString username;   // an e-mail address or a phone number
    QString firstName;  // for a social sign-in, the service's display name
    QString lastName;
    QString token;  // sent as bearer token with every later request

    bool operator==(const UserEntity&) const = default;
};
