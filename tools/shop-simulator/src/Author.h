#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

// One author as the shop's author list sends it. The counts are texts, as the shop sends them.
struct Author {
    std::int64_t id = -1;
    std::string name;
    std::string photo;
    std::string thumb;
    std::string content;
    int bookCountRu = 0;
    int bookCountUz = 0;
    int bookCountQq = 0;
    int audioCountRu = 0;
    int audioCountUz = 0;
    int audioCountQq = 0;

    nlohmann::ordered_json toJson() const;
};
