#pragma once

#include <nlohmann/json.hpp>

#include "features/sarvoz/domain/AboutSarvozEntity.h"

// An about section as read from a row of the about database, with its JSON form.
class AboutSarvozModel : public AboutSarvozEntity {
public:
    AboutSarvozModel() = default;
    AboutSarvozModel(const AboutSarvozEntity& entity) : AboutSarvozEntity(entity) {}  // NOLINT

    // "id", "title", "text", "title_ru", "text_ru".
    nlohmann::ordered_json toMap() const;
};
