/*
 * Checks an authorization request and answers with a page of two forms, one to allow and one to
 * refuse. Nothing is stored for the request: its state travels in hidden fields, and pressing a
 * button sends it with a code or an error to the completion address. Failed checks give a 400
 * error page instead.
 */
#include "IdentityPages.h"

#include <atomic>

namespace {

// Leaves the single quote alone, so an escaped value may stand only in text or in double-quoted
// attributes, as it does here.
std::string escaped(const std::string& text) {
    std::string result;
    for (const char c : text) {
        switch (c) {
            case '&':
                result += "&amp;";
                break;
            case '<':
                result += "&lt;";
                break;
            case '>':
                result += "&gt;";
                break;
            case '"':
                result += "&quot;";
                break;
            default:
                result += c;
        }
    }
    return result;
}

// Any other name falls through to Yandex, so a new service needs its own branch.
std::string displayName(const std::string& service) {
    if (service == "facebook")
        return "Facebook";
    if (service == "google")
        return "Google";
    return "Yandex";
}

// The value is escaped but the name is not; callers pass fixed names.
std::string hiddenField(const std::string& name, const std::string& value) {
    return "<input type=\"hidden\" name=\"" + name + "\" value=\"" + escaped(value) + "\">";
}

std::string errorPage(const std::string& text) {
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Error</title></head>"
           "<body><h1>Error</h1><p>" +
           escaped(text) + "</p></body></html>";
}

}  // namespace

// The handlers capture nothing. The service name they pass picks the label and also becomes the
// last segment of the completion address.
void IdentityPages::install(Router& router) {
    router.get("/identity/facebook/v2.10/dialog/oauth",
               [](const RequestContext& c) { return authorizationPage(c, "facebook"); });
    router.get("/identity/google/o/oauth2/auth",
               [](const RequestContext& c) { return authorizationPage(c, "google"); });
    router.get("/identity/yandex/authorize",
               [](const RequestContext& c) { return authorizationPage(c, "yandex"); });
}

Reply IdentityPages::authorizationPage(const RequestContext& context, const std::string& service) {
    const std::string state = context.param("state");
    if (state.empty())
        return Reply::html(errorPage("The request has no state."), 400);
    if (context.param("response_type") != "code")
        return Reply::html(errorPage("response_type must be code."), 400);
    const std::string completion = context.baseUrl() + "/site/zenvoro/newapi/" + service;
    // The comparison is exact, so even an added trailing slash is refused. For Yandex the
    // parameter is not looked at.
    if (service != "yandex" && context.param("redirect_uri") != completion)
        return Reply::html(errorPage("redirect_uri is not registered for this client."), 400);

    // One counter serves all three services and is atomic because requests may run at the same
    // time. The first code may be "sim-google-1" and the next "sim-yandex-2"; numbering starts
    // again with the process.
    static std::atomic<unsigned> issued{0};
    const std::string code = "sim-" + service + "-" + std::to_string(++issued);
    const std::string name = displayName(service);
    // A GET form replaces the query of its action address with its fields, so code, error and
    // state have to be hidden inputs. Both forms return the state unchanged, which lets the
    // receiver match a refusal to its request as well.
    return Reply::html(
        "<!DOCTYPE html><html lang=\"uz\"><head><meta charset=\"utf-8\"><title>" + name +
        " — kirish</title></head><body><h1>" + name + "</h1><p>Varaqon ilovasi (client " +
        escaped(context.param("client_id")) + ") hisobingizga kirishni soʻramoqda.</p>" +
        "<form method=\"get\" action=\"" + escaped(completion) + "\">" + hiddenField("code", code) +
        hiddenField("state", state) +
        "<button id=\"allow\" type=\"submit\">Ruxsat berish</button>" +
        "</form><form method=\"get\" action=\"" + escaped(completion) + "\">" +
        hiddenField("error", "access_denied") + hiddenField("state", state) +
        "<button id=\"deny\" type=\"submit\">Rad etish</button></form></body></html>");
}
