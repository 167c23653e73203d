#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "AccountBook.h"
#include "Catalogue.h"
#include "ChatLog.h"
#include "RequestLog.h"
#include "User.h"

// Everything the simulated shop knows: the generated catalogue (fixed), the accounts, the
// network the web site reports, the version it announces, the recorded requests and chat
// messages, and the cache of generated book files. Shared by the server's threads.
class SimulatorState {
public:
    static constexpr const char* kDemoToken = "demo-token";
    static constexpr const char* kCurrentVersion = "2.0.3+3";

    SimulatorState(std::uint64_t seed, std::string baseUrl, std::filesystem::path dataDir);

    std::uint64_t seed() const { return seed_; }
    const std::string& baseUrl() const { return baseUrl_; }
    const Catalogue& catalogue() const { return catalogue_; }

    // The account a bearer token belongs to; nothing for "" or an unknown token.
    std::optional<User> userForToken(const std::string& token) const;
    void putUser(const std::string& token, User user);
    // Ends the token's session; gives the record it held.
    std::optional<User> removeUser(const std::string& token);
    // Marks a title as read for the token's user; false when the token is unknown.
    bool markRead(const std::string& token, std::int64_t mediaId);
    // A paid order: its titles become purchased for the token's user; false when the token is
    // unknown.
    bool recordOrder(const std::string& token, Order order);

    std::string networkType() const;
    void setNetworkType(const std::string& type);

    std::string announcedVersion() const;
    void setAnnouncedVersion(const std::string& version);

    RequestLog& requests() { return requests_; }
    ChatLog& chat() { return chat_; }
    AccountBook& accounts() { return accounts_; }

    // The content database of an e-book, generated into the data folder on first use.
    // Throws std::runtime_error when it cannot be written.
    std::filesystem::path bookFile(const MediaItem& book);

private:
    User demoUser() const;

    const std::uint64_t seed_;
    const std::string baseUrl_;
    const std::filesystem::path dataDir_;
    const Catalogue catalogue_;

    mutable std::mutex mutex_;
    std::map<std::string, User> users_;
    std::string networkType_ = "internet";
    std::string announcedVersion_ = kCurrentVersion;

    std::mutex bookFilesMutex_;
    RequestLog requests_;
    ChatLog chat_;
    AccountBook accounts_;
};
