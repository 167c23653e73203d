/*
 * Connects a sign-in done in the browser with a program that waits for its result. The browser
 * arrives first at the completion page, which stores the outcome under the state text; the program
 * polls with the same text until it finds that outcome. The poll that finds a successful one opens
 * the session, so the token it returns works for later requests.
 */
#include "SocialSignInRoutes.h"

#include "AccountBook.h"
#include "HtmlPage.h"

namespace {

using Json = nlohmann::ordered_json;

// A field of the multipart form, or of a URL-encoded one.
std::string formField(const RequestContext& context, const std::string& name) {
    if (context.request().has_file(name))
        return context.request().get_file_value(name).content;
    return context.param(name);
}

std::string page(const std::string& title, const std::string& text) {
    return htmlPage(title, "<p>" + escapeHtml(text) + "</p>");
}

Reply siteError(int status, const std::string& message) {
    return Reply::json({{"success", false}, {"display_message", message}}, status);
}

}  // namespace

void SocialSignInRoutes::install(Router& router) {
    router.get("/site/zenvoro/newapi/(facebook|google|yandex)", completion);
    router.post("/site/zenvoro/newapi/checkstate", checkState);
}

// Gives the same words as the path group in install(), because checkState() compares this result
// with the service stored from that path.
std::string SocialSignInRoutes::serviceForCode(const std::string& code) {
    if (code == "1")
        return "facebook";
    if (code == "2")
        return "google";
    if (code == "3")
        return "yandex";
    return "";
}

Reply SocialSignInRoutes::completion(const RequestContext& context) {
    const std::string service = context.match(1);
    const std::string state = context.param("state");
    if (state.empty())
        return Reply::html(page("Xatolik", "Kirish holati (state) berilmagan."), 400);
    // A code must be present and no error given. A refusal is stored too, so that polling ends
    // with 403 instead of waiting on.
    const bool allowed = !context.hasParam("error") && !context.param("code").empty();
    context.state().accounts().completeSocialState(state, service, allowed);
    return Reply::html(allowed ? page("Kirish muvaffaqiyatli",
                                      "Dasturga qayting: kirish bir necha soniyada yakunlanadi.")
                               : page("Kirish bekor qilindi", "Dasturga qaytishingiz mumkin."));
}

// The answer never holds the word "username" before the state is signed in: the program
// takes any answer containing it for a signed-in user.
Reply SocialSignInRoutes::checkState(const RequestContext& context) {
    const std::string state = formField(context, "state");
    const std::string service = serviceForCode(formField(context, "service"));
    if (state.empty() || service.empty())
        return siteError(400, "Bad request");
    const auto linked = context.state().accounts().socialState(state);
    // An unknown state and one completed through another service get the same answer, so the
    // program simply goes on polling.
    if (!linked || linked->service != service)
        return Reply::json({{"success", false}, {"status", "waiting"}});
    if (linked->outcome == AccountBook::SocialOutcome::refused)
        return siteError(403, "Kirish bekor qilindi");

    // Looks for the user's record in order of freshness: the live session, then the record parked
    // in the account book, then a blank one. Taking the live record first means a repeated poll
    // keeps the purchases and reading marks already there.
    std::optional<User> user = context.state().userForToken(linked->token);
    if (!user)
        user = context.state().accounts().unpark(linked->token);
    if (!user) {
        user = User{};
        // A blank user takes over the account's id when the token belongs to an account.
        if (const auto account = context.state().accounts().findByToken(linked->token))
            user->id = account->id;
    }
    user->username = linked->username;
    // Must come before the reply, since the client may use the token as soon as it has it.
    context.state().putUser(linked->token, *user);
    return Reply::json(
        {{"success", true}, {"data", {{"sessid", linked->token}, {"username", linked->username}}}});
}
