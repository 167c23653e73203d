#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

// What a route answers, before faults are applied and it is written to the connection.
// Large bodies are streamed: `reader` gives the bytes at an offset, `size` is the whole length.
struct Reply {
    using Reader = std::function<std::string(std::uint64_t offset, std::size_t maxLength)>;

    static constexpr const char* kJsonType = "application/json; charset=utf-8";

    int status = 200;
    std::string contentType = kJsonType;
    std::string body;
    Reader reader;
    std::uint64_t size = 0;
    bool chunked = false;  // sent with chunked transfer encoding and no length
    std::vector<std::pair<std::string, std::string>> headers;

    bool isJson() const { return contentType.rfind("application/json", 0) == 0; }
    bool isStreamed() const { return static_cast<bool>(reader); }

    static Reply json(const nlohmann::ordered_json& value, int status = 200) {
        Reply reply;
        reply.status = status;
        reply.body = value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        return reply;
    }

    static Reply content(std::string body, std::string contentType, int status = 200) {
        Reply reply;
        reply.status = status;
        reply.contentType = std::move(contentType);
        reply.body = std::move(body);
        return reply;
    }

    static Reply html(std::string body, int status = 200) {
        return content(std::move(body), "text/html; charset=utf-8", status);
    }

    static Reply streamed(std::uint64_t size, std::string contentType, Reader reader) {
        Reply reply;
        reply.contentType = std::move(contentType);
        reply.size = size;
        reply.reader = std::move(reader);
        return reply;
    }

    // The API's error envelope, the way the shop answers a refused request.
    static Reply apiError(int status, const std::string& message) {
        return json({{"success", false},
                     {"error", message},
                     {"display_message", message},
                     {"errorCode", status},
                     {"payload", nullptr}},
                    status);
    }
};
