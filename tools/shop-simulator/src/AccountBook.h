#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "User.h"

// The shop's accounts and everything pending on a confirmation code: registrations, password
// resets, username changes and deletions; plus the social sign-in states the web site has
// linked to an account. Codes are five digits; every code sent is kept so that tests and the
// demo can read it (GET /_control/accounts/codes) and written to the log.
//
// Each account has one bearer token for its life; the catalogue's per-user record lives in
// SimulatorState under that token while the account is signed in.
class AccountBook {
public:
    // The demo account's password (its username and token are SimulatorState's).
    static constexpr const char* kDemoPassword = "demo12345";
    static constexpr std::size_t kMinPasswordLength = 6;

    struct Account {
        std::int64_t id = -1;
        std::string username{};
        std::string password{};
        std::string firstName{};
        std::string lastName{};
        std::string city{};
        std::string token{};
    };

    enum class Result {
        ok,
        badRequest,
        unauthorized,
        wrongPassword,
        userExists,
        userNotFound,
        wrongCode,
        notConfirmed
    };

    struct SentCode {
        std::string to;       // the username the code was sent to
        std::string purpose;  // "register", "forgot-password", "change-username", "delete"
        std::string code;
    };

    AccountBook();

    void addAccount(Account account);

    // A code sent to `to`; also logged.
    std::vector<SentCode> sentCodes(const std::string& to) const;

    Result signIn(const std::string& username, const std::string& password, Account& account);
    std::optional<Account> findByToken(const std::string& token) const;

    Result startRegistration(Account pending);
    Result confirmRegistration(const std::string& username, const std::string& code,
                               Account& created);

    Result startPasswordReset(const std::string& username);
    // The code as the client sends it: an integer, or nothing when it sent null.
    Result confirmPasswordReset(const std::string& username, std::optional<long long> code);
    Result resetPassword(const std::string& username, const std::string& password);

    Result startRename(const std::string& token, const std::string& oldUsername,
                       const std::string& newUsername, const std::string& password);
    Result confirmRename(const std::string& oldUsername, const std::string& code, Account& renamed);

    Result startDeletion(const std::string& token);
    Result confirmDeletion(const std::string& token, const std::string& code, Account& deleted);

    // Social sign-in: the web site links a state text to the service's account (or to a
    // refusal); the client polls for it.
    enum class SocialOutcome { signedIn, refused };
    struct SocialState {
        std::string service;
        SocialOutcome outcome = SocialOutcome::signedIn;
        std::string username;
        std::string token;
    };
    void completeSocialState(const std::string& state, const std::string& service, bool allowed);
    std::optional<SocialState> socialState(const std::string& state) const;

    // The catalogue record of a signed-out account, kept until it signs in again.
    void park(const std::string& token, User user);
    std::optional<User> unpark(const std::string& token);

private:
    std::string issueCode(const std::string& purpose, const std::string& subject,
                          const std::string& to);
    bool takeCode(const std::string& purpose, const std::string& subject, const std::string& code);
    std::string newToken();
    Account& socialAccount(const std::string& service);

    mutable std::mutex mutex_;
    std::mt19937_64 random_;
    std::int64_t nextId_ = 2001;
    std::map<std::string, Account> accounts_;              // by username
    std::map<std::string, Account> pendingRegistrations_;  // by username
    std::set<std::string> resetAllowed_;                   // usernames
    std::map<std::string, std::string> pendingRenames_;    // old username -> new username
    std::map<std::pair<std::string, std::string>, std::string> codes_;  // (purpose, subject)
    std::vector<SentCode> sent_;
    std::map<std::string, SocialState> socialStates_;
    std::map<std::string, User> parked_;  // by token
};
