/*
 * Keeps accepted messages in memory, with each method holding the mutex for its whole run so that
 * requests can overlap.
 */
#include "ChatLog.h"

long long ChatLog::add(Message message) {
    std::lock_guard lock(mutex_);
    messages_.push_back(std::move(message));
    return nextId_++;
}

nlohmann::ordered_json ChatLog::list() const {
    std::lock_guard lock(mutex_);
    nlohmann::ordered_json result = nlohmann::ordered_json::array();
    for (const Message& message : messages_) {
        result.push_back({{"token", message.token},
                          {"chat_id", message.chatId},
                          {"parse_mode", message.parseMode},
                          {"text", message.text}});
    }
    return result;
}

void ChatLog::clear() {
    std::lock_guard lock(mutex_);
    // nextId_ keeps counting: after three messages and a clear, the next one gets id 4.
    messages_.clear();
}
