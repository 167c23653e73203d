#pragma once

#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The messages the chat service accepted, in arrival order.
class ChatLog {
public:
    struct Message {
        std::string token;
        std::string chatId;
        std::string parseMode;
        std::string text;  // decoded, with its markup
    };

    // Records the message and gives its message id (1, 2, ...).
    long long add(Message message);
    nlohmann::ordered_json list() const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<Message> messages_;
    long long nextId_ = 1;
};
