/*
 * Translates the account requests of the HTTP API into AccountBook calls and their results into
 * replies. A handler that needs a body reads its fields first and answers 400 if a required one is
 * missing or of the wrong type; it then calls the book and passes a failure to refusal. The book
 * knows the accounts, while SimulatorState holds the records of signed-in users under the same
 * token, so login, renaming, deletion and logout must keep the two in step. activate and logout
 * carry a user's record between them.
 */
#include "AccountRoutes.h"

#include "AccountBook.h"

namespace {

using Json = nlohmann::ordered_json;
using Result = AccountBook::Result;

// All successful account replies share this envelope except the list of codes. Without an argument
// the payload is JSON null.
Reply success(const Json& payload = nullptr) {
    return Reply::json(
        {{"success", true}, {"error", ""}, {"display_message", ""}, {"payload", payload}});
}

Reply refusal(Result result) {
    // There is no default case, so a compiler that warns about unhandled enum values can point out
    // a Result added later. Passing ok is a caller's mistake and ends in the 500 below.
    switch (result) {
        case Result::ok:
            break;
        case Result::badRequest:
            return Reply::apiError(400, "Bad request");
        case Result::unauthorized:
            return Reply::apiError(401, "Unauthorized");
        case Result::wrongPassword:
            return Reply::apiError(401, "Incorrect username or password.");
        case Result::userExists:
            return Reply::apiError(409, "User already exists");
        case Result::userNotFound:
            return Reply::apiError(404, "User not found");
        case Result::wrongCode:
            return Reply::apiError(400, "Invalid confirmation code");
        case Result::notConfirmed:
            return Reply::apiError(403, "Confirmation required");
    }
    return Reply::apiError(500, "Internal error");
}

// The JSON object of the request body; nothing when the body is not one.
std::optional<Json> body(const RequestContext& context) {
    // The false argument turns off exceptions: malformed text gives a discarded value, which the
    // next line turns into "no body".
    Json parsed = Json::parse(context.request().body, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object())
        return std::nullopt;
    return parsed;
}

// A text field of the body; nothing when it is missing or not a text.
std::optional<std::string> text(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string())
        return std::nullopt;
    return found->get<std::string>();
}

Json userPayload(const AccountBook::Account& account) {
    return {{"token", account.token},
            {"username", account.username},
            {"first_name", account.firstName},
            {"last_name", account.lastName}};
}

// Makes the account's token a signed-in token for the catalogue (purchases, read titles).
void activate(SimulatorState& state, const AccountBook::Account& account) {
    // The order matters: a live record wins, then the one parked at logout, and only then a fresh
    // one. Starting fresh too early would lose the account's purchases and read titles.
    std::optional<User> user = state.userForToken(account.token);
    if (!user)
        user = state.accounts().unpark(account.token);
    if (!user) {
        user = User{};
        user->id = account.id;
    }
    // Set for an existing record too, because the account may have been renamed since the record
    // was stored.
    user->username = account.username;
    // unpark has already removed the parked copy, so the record must be stored here or it is lost.
    state.putUser(account.token, *user);
}

}  // namespace

// The handlers are static and the class has no data, so the routes do not depend on this object
// staying alive.
void AccountRoutes::install(Router& router) {
    router.post("/api/v2/auth", login);
    router.post("/api/v2/register", registerAccount);
    router.post("/api/v2/register/confirm", confirmRegistration);
    router.post("/api/v2/user/forgot-password", forgotPassword);
    router.post("/api/v2/user/confirm", confirmPasswordReset);
    router.post("/api/v2/user/reset-password", resetPassword);
    router.post("/api/v2/user/change-username", changeUsername);
    router.post("/api/v2/user/confirm-change-username", confirmUsernameChange);
    router.del("/api/v2/user/delete", deleteAccount);
    router.del("/api/v2/user/confirm-delete", confirmDeletion);
    router.get("/api/auth/logout", logout);
    // Registered as a control route, apart from the shop's own API.
    router.get("/_control/accounts/codes", sentCodes, Router::Kind::control);
}

Reply AccountRoutes::login(const RequestContext& context) {
    const auto request = body(context);
    // A missing body and a missing field both end up as an empty optional, so one check below
    // covers them.
    const auto username = request ? text(*request, "username") : std::nullopt;
    const auto password = request ? text(*request, "password") : std::nullopt;
    if (!username || !password)
        return refusal(Result::badRequest);
    AccountBook::Account account;
    const Result result = context.state().accounts().signIn(*username, *password, account);
    if (result != Result::ok)
        return refusal(result);
    // Done before replying, so the token in the answer already has a signed-in record behind it.
    activate(context.state(), account);
    return success(userPayload(account));
}

Reply AccountRoutes::registerAccount(const RequestContext& context) {
    const auto request = body(context);
    if (!request)
        return refusal(Result::badRequest);
    AccountBook::Account pending;
    // Absent fields become empty texts. That is accepted for the names and the city, but the check
    // below refuses an empty username or a short password.
    pending.username = text(*request, "username").value_or("");
    pending.password = text(*request, "password").value_or("");
    pending.firstName = text(*request, "first_name").value_or("");
    pending.lastName = text(*request, "last_name").value_or("");
    pending.city = text(*request, "city").value_or("");
    const std::string confirmation = text(*request, "confirm_password").value_or("");
    if (pending.username.empty() || pending.password.size() < AccountBook::kMinPasswordLength ||
        confirmation != pending.password) {
        return refusal(Result::badRequest);
    }
    // Kept for the reply, because pending is moved into the book on the next line.
    const std::string username = pending.username;
    const Result result = context.state().accounts().startRegistration(std::move(pending));
    if (result != Result::ok)
        return refusal(result);
    return success({{"username", username}});
}

Reply AccountRoutes::confirmRegistration(const RequestContext& context) {
    const auto request = body(context);
    const auto username = request ? text(*request, "username") : std::nullopt;
    const auto code = request ? text(*request, "code") : std::nullopt;
    if (!username || !code)
        return refusal(Result::badRequest);
    AccountBook::Account created;
    const Result result = context.state().accounts().confirmRegistration(*username, *code, created);
    if (result != Result::ok)
        return refusal(result);
    // Confirming does not sign the user in: the reply carries no token, and the client gets one
    // from login.
    return success();
}

Reply AccountRoutes::forgotPassword(const RequestContext& context) {
    const auto request = body(context);
    const auto username = request ? text(*request, "username") : std::nullopt;
    if (!username)
        return refusal(Result::badRequest);
    // An unknown username is answered with 404, and no code is issued.
    const Result result = context.state().accounts().startPasswordReset(*username);
    return result == Result::ok ? success() : refusal(result);
}

// The code comes as a JSON integer (null when the user typed something that is not a number).
Reply AccountRoutes::confirmPasswordReset(const RequestContext& context) {
    const auto request = body(context);
    const auto username = request ? text(*request, "username") : std::nullopt;
    // A missing "code" is a bad request, while an explicit null goes on to the book and is refused
    // there as a wrong code. The username test comes first and also guards against using an absent
    // request.
    if (!username || !request->contains("code"))
        return refusal(Result::badRequest);
    const Json& code = request->at("code");
    // Only a JSON integer passes: 12345 is accepted, but the text "12345" and the number 12345.0
    // are refused.
    if (!code.is_null() && !code.is_number_integer())
        return refusal(Result::badRequest);
    const std::optional<long long> number =
        code.is_null() ? std::nullopt : std::optional<long long>(code.get<long long>());
    const Result result = context.state().accounts().confirmPasswordReset(*username, number);
    return result == Result::ok ? success() : refusal(result);
}

Reply AccountRoutes::resetPassword(const RequestContext& context) {
    const auto request = body(context);
    const auto username = request ? text(*request, "username") : std::nullopt;
    const auto password = request ? text(*request, "password") : std::nullopt;
    if (!username || !password)
        return refusal(Result::badRequest);
    // Works only after confirmPasswordReset succeeded for this username; otherwise the answer is
    // 403.
    const Result result = context.state().accounts().resetPassword(*username, *password);
    return result == Result::ok ? success() : refusal(result);
}

Reply AccountRoutes::changeUsername(const RequestContext& context) {
    const auto request = body(context);
    const auto oldUsername = request ? text(*request, "old_username") : std::nullopt;
    const auto newUsername = request ? text(*request, "new_username") : std::nullopt;
    const auto password = request ? text(*request, "password") : std::nullopt;
    if (!oldUsername || !newUsername || !password)
        return refusal(Result::badRequest);
    // The bearer token must belong to the account named by old_username, and the password is
    // checked as well.
    const Result result = context.state().accounts().startRename(
        context.bearerToken(), *oldUsername, *newUsername, *password);
    return result == Result::ok ? success() : refusal(result);
}

Reply AccountRoutes::confirmUsernameChange(const RequestContext& context) {
    const auto request = body(context);
    const auto oldUsername = request ? text(*request, "old_username") : std::nullopt;
    const auto code = request ? text(*request, "code") : std::nullopt;
    if (!oldUsername || !code)
        return refusal(Result::badRequest);
    AccountBook::Account renamed;
    const Result result = context.state().accounts().confirmRename(*oldUsername, *code, renamed);
    if (result != Result::ok)
        return refusal(result);
    // The signed-in record holds its own copy of the username, so it is refreshed here. The test
    // matters because activate would otherwise sign in an account that is signed out; that one
    // gets its new name at the next login.
    if (context.state().userForToken(renamed.token))
        activate(context.state(), renamed);
    return success();
}

Reply AccountRoutes::deleteAccount(const RequestContext& context) {
    // No body is read: the bearer token alone says which account is meant.
    const Result result = context.state().accounts().startDeletion(context.bearerToken());
    return result == Result::ok ? success() : refusal(result);
}

Reply AccountRoutes::confirmDeletion(const RequestContext& context) {
    const auto request = body(context);
    const auto code = request ? text(*request, "code") : std::nullopt;
    if (!code)
        return refusal(Result::badRequest);
    AccountBook::Account deleted;
    const Result result =
        context.state().accounts().confirmDeletion(context.bearerToken(), *code, deleted);
    if (result != Result::ok)
        return refusal(result);
    // The book has dropped the account, so its signed-in record goes too; otherwise the token
    // would still be accepted for the catalogue.
    context.state().removeUser(deleted.token);
    return success();
}

// Ends the token's session; a token that is already signed out is not an error. The account's
// purchases and read titles wait for its next sign-in.
Reply AccountRoutes::logout(const RequestContext& context) {
    const std::string token = context.bearerToken();
    if (context.state().accounts().findByToken(token)) {
        // park runs only if a record was really removed. A repeated logout therefore does not
        // overwrite the record parked by the first one.
        if (std::optional<User> user = context.state().removeUser(token))
            context.state().accounts().park(token, std::move(*user));
    }
    // The text goes into the payload; display_message stays empty.
    return success("Success");
}

Reply AccountRoutes::sentCodes(const RequestContext& context) {
    // Made an array explicitly, so that no codes gives [] and not null.
    Json list = Json::array();
    for (const auto& sent : context.state().accounts().sentCodes(context.param("to")))
        list.push_back({{"to", sent.to}, {"purpose", sent.purpose}, {"code", sent.code}});
    return Reply::json(list);
}
