#pragma once

#include <nlohmann/json.hpp>

#include "features/auth/domain/AuthEntity.h"

struct LoginModel : AuthEntity {
    // The sign-in body: "username", "password", "type", "version", "os".
    nlohmann::ordered_json toMap() const;
};
