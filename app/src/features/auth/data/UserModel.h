#pragma once

#include <QVariantMap>
#include <nlohmann/json.hpp>

#include "features/auth/domain/UserEntity.h"

// The signed-in user as the server sends it and as the session record keeps it
// ("token", "username", "first_name", "last_name").
struct UserModel : UserEntity {
    // Each of the four keys converted to text; a missing or null value gives "".
    static UserModel fromJson(const nlohmann::ordered_json& map);
    static UserModel fromJson(const QVariantMap& map);

    // The session record kept in the settings box.
    QVariantMap toMap() const;

    UserModel copyWith(const QString& newUsername) const;

    // The configured special account (an extra navigation entry is shown for it).
    bool isSpecial() const;
};
