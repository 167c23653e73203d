#pragma once

#include <nlohmann/json.hpp>

#include "features/auth/domain/ChangingUsernameEntity.h"

struct ChangingUsernameModel : ChangingUsernameEntity {
    // "old_username", "new_username", "password", "type", "username_type".
    nlohmann::ordered_json toJson() const;
};
