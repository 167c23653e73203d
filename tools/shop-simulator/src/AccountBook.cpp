/*
 * Keeps accounts and their half-finished changes in memory, and moves each change through two
 * steps: a start method checks the request and issues a code, and the matching confirm method uses
 * up that code and applies the change. A password reset has a third step, because confirming only
 * permits the username to set a new password. Accounts are keyed by username, so lookups by token
 * walk the whole map. Public methods lock the one mutex and hand out copies, while the private
 * helpers expect it to be held already; the mutex is not recursive, so no method here may call a
 * public one.
 */
#include "AccountBook.h"

#include <cstdio>

namespace {

// These texts are half of the key in codes_, so a start method and its confirm method must use the
// same one. sentCodes also hands them out as the purpose.
constexpr const char* kRegister = "register";
constexpr const char* kForgotPassword = "forgot-password";
constexpr const char* kChangeUsername = "change-username";
constexpr const char* kDelete = "delete";

}  // namespace

AccountBook::AccountBook() : random_(std::random_device{}()) {}

// A negative id or an empty token means "choose one for me"; values already set are kept. An
// account with the same username is replaced.
void AccountBook::addAccount(Account account) {
    std::lock_guard lock(mutex_);
    if (account.id < 0)
        account.id = nextId_++;
    if (account.token.empty())
        account.token = newToken();
    // std::move is only a cast here: the username is read for the lookup before the assignment
    // moves the account's contents.
    accounts_[account.username] = std::move(account);
}

std::vector<AccountBook::SentCode> AccountBook::sentCodes(const std::string& to) const {
    std::lock_guard lock(mutex_);
    std::vector<SentCode> result;
    for (const SentCode& sent : sent_) {
        // An empty `to` selects every code. The order is that of sending, since issueCode appends.
        if (to.empty() || sent.to == to)
            result.push_back(sent);
    }
    return result;
}

AccountBook::Result AccountBook::signIn(const std::string& username, const std::string& password,
                                        Account& account) {
    std::lock_guard lock(mutex_);
    const auto found = accounts_.find(username);
    // Accounts made by a social sign-in have no password.
    if (found == accounts_.end() || found->second.password.empty() ||
        found->second.password != password)
        return Result::wrongPassword;
    account = found->second;
    return Result::ok;
}

std::optional<AccountBook::Account> AccountBook::findByToken(const std::string& token) const {
    std::lock_guard lock(mutex_);
    for (const auto& [username, account] : accounts_) {
        // An empty token must not match, or a request without one could find an account whose
        // token is empty.
        if (!token.empty() && account.token == token)
            return account;
    }
    return std::nullopt;
}

AccountBook::Result AccountBook::startRegistration(Account pending) {
    std::lock_guard lock(mutex_);
    if (accounts_.count(pending.username) > 0)
        return Result::userExists;
    // The username is copied first because pending is moved from on the next line, and the code
    // still has to be issued for it.
    const std::string username = pending.username;
    // Starting again for the same username replaces the earlier details, and issueCode replaces
    // the earlier code, so only the latest attempt can be confirmed.
    pendingRegistrations_[username] = std::move(pending);
    issueCode(kRegister, username, username);
    return Result::ok;
}

AccountBook::Result AccountBook::confirmRegistration(const std::string& username,
                                                     const std::string& code, Account& created) {
    std::lock_guard lock(mutex_);
    const auto pending = pendingRegistrations_.find(username);
    if (pending == pendingRegistrations_.end())
        return Result::userNotFound;
    if (!takeCode(kRegister, username, code))
        return Result::wrongCode;
    // Copied out before the erase, which invalidates the iterator. The id and token are assigned
    // only now, so an abandoned registration uses up no id.
    Account account = pending->second;
    pendingRegistrations_.erase(pending);
    account.id = nextId_++;
    account.token = newToken();
    accounts_[username] = account;
    created = account;
    return Result::ok;
}

AccountBook::Result AccountBook::startPasswordReset(const std::string& username) {
    std::lock_guard lock(mutex_);
    if (accounts_.count(username) == 0)
        return Result::userNotFound;
    // A new request withdraws a permission left by an earlier confirmation, so the new code has to
    // be confirmed before the password can change.
    resetAllowed_.erase(username);
    issueCode(kForgotPassword, username, username);
    return Result::ok;
}

AccountBook::Result AccountBook::confirmPasswordReset(const std::string& username,
                                                      std::optional<long long> code) {
    std::lock_guard lock(mutex_);
    if (accounts_.count(username) == 0)
        return Result::userNotFound;
    // Codes are stored as text, so the integer 12345 is compared as "12345". A missing code counts
    // as a wrong one and leaves the issued code usable.
    if (!code || !takeCode(kForgotPassword, username, std::to_string(*code)))
        return Result::wrongCode;
    resetAllowed_.insert(username);
    return Result::ok;
}

AccountBook::Result AccountBook::resetPassword(const std::string& username,
                                               const std::string& password) {
    std::lock_guard lock(mutex_);
    const auto found = accounts_.find(username);
    if (found == accounts_.end())
        return Result::userNotFound;
    if (resetAllowed_.count(username) == 0)
        return Result::notConfirmed;
    // The length is counted in bytes: five are refused, six pass. The permission survives this
    // refusal, so the client can try a longer password without a new code.
    if (password.size() < kMinPasswordLength)
        return Result::badRequest;
    found->second.password = password;
    // One confirmation pays for one password change.
    resetAllowed_.erase(username);
    return Result::ok;
}

AccountBook::Result AccountBook::startRename(const std::string& token,
                                             const std::string& oldUsername,
                                             const std::string& newUsername,
                                             const std::string& password) {
    std::lock_guard lock(mutex_);
    const auto found = accounts_.find(oldUsername);
    if (found == accounts_.end() || token.empty() || found->second.token != token)
        return Result::unauthorized;
    if (found->second.password != password)
        return Result::wrongPassword;
    if (newUsername.empty())
        return Result::badRequest;
    // This also refuses a rename to the current username, since that one is in the map.
    if (accounts_.count(newUsername) > 0)
        return Result::userExists;
    pendingRenames_[oldUsername] = newUsername;
    // The code is filed under the old username, which confirmRename looks up, but is addressed to
    // the new one.
    issueCode(kChangeUsername, oldUsername, newUsername);
    return Result::ok;
}

AccountBook::Result AccountBook::confirmRename(const std::string& oldUsername,
                                               const std::string& code, Account& renamed) {
    std::lock_guard lock(mutex_);
    const auto pending = pendingRenames_.find(oldUsername);
    const auto found = accounts_.find(oldUsername);
    if (pending == pendingRenames_.end() || found == accounts_.end())
        return Result::userNotFound;
    if (!takeCode(kChangeUsername, oldUsername, code))
        return Result::wrongCode;
    // Checked again because the name may have been taken since startRename. The code is already
    // used up at this point, so another try needs a new one.
    if (accounts_.count(pending->second) > 0)
        return Result::userExists;
    // The username is the map key, so a rename means taking the account out and storing it again.
    // The copy keeps its id and token, so records filed under the token still belong to it. Both
    // iterators must be read before their erases.
    Account account = found->second;
    account.username = pending->second;
    accounts_.erase(found);
    pendingRenames_.erase(pending);
    accounts_[account.username] = account;
    renamed = account;
    return Result::ok;
}

AccountBook::Result AccountBook::startDeletion(const std::string& token) {
    std::lock_guard lock(mutex_);
    for (const auto& [username, account] : accounts_) {
        if (!token.empty() && account.token == token) {
            // The account is found by token but the code is filed under its username, as
            // confirmDeletion expects.
            issueCode(kDelete, username, username);
            return Result::ok;
        }
    }
    return Result::unauthorized;
}

AccountBook::Result AccountBook::confirmDeletion(const std::string& token, const std::string& code,
                                                 Account& deleted) {
    std::lock_guard lock(mutex_);
    for (auto it = accounts_.begin(); it != accounts_.end(); ++it) {
        if (token.empty() || it->second.token != token)
            continue;
        if (!takeCode(kDelete, it->first, code))
            return Result::wrongCode;
        deleted = it->second;
        // The copy above must come before this erase, and the return must follow it, since the
        // loop could not advance an erased iterator.
        accounts_.erase(it);
        return Result::ok;
    }
    return Result::unauthorized;
}

void AccountBook::completeSocialState(const std::string& state, const std::string& service,
                                      bool allowed) {
    std::lock_guard lock(mutex_);
    SocialState linked;
    linked.service = service;
    linked.outcome = allowed ? SocialOutcome::signedIn : SocialOutcome::refused;
    // A refusal leaves username and token empty. Completing the same state again overwrites the
    // earlier outcome.
    if (allowed) {
        const Account& account = socialAccount(service);
        linked.username = account.username;
        linked.token = account.token;
    }
    socialStates_[state] = linked;
}

std::optional<AccountBook::SocialState> AccountBook::socialState(const std::string& state) const {
    std::lock_guard lock(mutex_);
    const auto found = socialStates_.find(state);
    if (found == socialStates_.end())
        return std::nullopt;
    // The state is kept after reading, so repeated polls get the same answer.
    return found->second;
}

void AccountBook::park(const std::string& token, User user) {
    std::lock_guard lock(mutex_);
    parked_[token] = std::move(user);
}

std::optional<User> AccountBook::unpark(const std::string& token) {
    std::lock_guard lock(mutex_);
    const auto found = parked_.find(token);
    if (found == parked_.end())
        return std::nullopt;
    // Taking the record out also removes it, so a parked record is handed back once.
    User user = std::move(found->second);
    parked_.erase(found);
    return user;
}

// One account per identity service, made on its first sign-in.
AccountBook::Account& AccountBook::socialAccount(const std::string& service) {
    const std::string username = service + ".user@varaqon.uz";
    auto found = accounts_.find(username);
    if (found == accounts_.end()) {
        // The password stays empty, which is what makes signIn refuse this account.
        Account account;
        account.id = nextId_++;
        account.username = username;
        account.token = newToken();
        found = accounts_.emplace(username, account).first;
    }
    return found->second;
}

std::string AccountBook::issueCode(const std::string& purpose, const std::string& subject,
                                   const std::string& to) {
    // Five digits without a leading zero, so that a code read as an integer stays the same.
    const std::string code =
        std::to_string(std::uniform_int_distribution<int>(10000, 99999)(random_));
    // One live code per purpose and subject: a newer one replaces the older here, while sent_
    // keeps both. The last entry for a purpose is therefore the one to use.
    codes_[{purpose, subject}] = code;
    sent_.push_back({to, purpose, code});
    std::fprintf(stderr, "confirmation code for %s (%s): %s\n", to.c_str(), purpose.c_str(),
                 code.c_str());
    return code;
}

bool AccountBook::takeCode(const std::string& purpose, const std::string& subject,
                           const std::string& code) {
    const auto found = codes_.find({purpose, subject});
    // A wrong code leaves the stored one in place for another try; a right one is erased below and
    // cannot be used twice.
    if (found == codes_.end() || found->second != code)
        return false;
    codes_.erase(found);
    return true;
}

std::string AccountBook::newToken() {
    static const char* const kHex = "0123456789abcdef";
    std::string token;
    // Each draw gives one of 32 hex digits: a draw of 26 gives 26 % 16 = 10, the digit "a".
    for (int i = 0; i < 32; ++i)
        token += kHex[random_() % 16];
    return token;
}
