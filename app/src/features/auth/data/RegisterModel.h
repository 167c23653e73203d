#pragma once

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

#include "features/auth/domain/RegisterEntity.h"

struct RegisterModel : RegisterEntity {
    // The values a copy may replace; username and passwords always stay.
    struct Changes {
        std::optional<QString> city = std::nullopt;
        std::optional<QString> firstName = std::nullopt;
        std::optional<QString> lastName = std::nullopt;
        std::optional<QString> os = std::nullopt;
        std::optional<QString> type = std::nullopt;
        std::optional<QString> version = std::nullopt;
    };
    RegisterModel copyWith(const Changes& changes) const;

    // The registration body, keys in this order: "username", "password", "type", "os",
    // "confirm_password", "first_name", "last_name", "city". The version is not sent.
    nlohmann::ordered_json toJson() const;
};
