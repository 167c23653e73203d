#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class Catalogue;

// One paid order of a user: the titles bought together and how they were paid.
struct Order {
    std::int64_t id = -1;
    std::string entered;  // "2024-03-05 14:22:10"
    std::string paysys;   // "c" Click, "j" / "y" Payme, "u" Upay, "n" Visa
    std::string transactionId;
    std::vector<std::int64_t> mediaIds;

    // As the order history lists it; the amount is the sum of the titles' current prices and
    // each title is a full media object.
    nlohmann::ordered_json toJson(const Catalogue& catalogue) const;

    // The past orders of a demo account: its purchases, two or three titles per order.
    static std::vector<Order> history(std::uint64_t seed, const std::vector<std::int64_t>& ids);
};
