#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "Order.h"

// A shop account as far as the catalogue needs it: what the user bought and marked as read.
struct User {
    std::int64_t id = -1;
    std::string username;
    std::set<std::int64_t> purchased;
    std::set<std::int64_t> read;
    std::vector<Order> orders;  // oldest first
};
