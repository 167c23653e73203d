#pragma once

#include <httplib.h>
#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

// The most recent requests the simulator answered (the last 500), for tests to inspect.
class RequestLog {
public:
    static constexpr std::size_t kCapacity = 500;

    void add(const httplib::Request& request);
    // {"method","path","query","raw_query","params","headers","body"(,"form")} per request,
    // oldest first, only those whose path starts with prefix.
    nlohmann::ordered_json list(const std::string& prefix) const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::deque<nlohmann::ordered_json> entries_;
};
