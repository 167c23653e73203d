/*
 * Builds replies entirely from the request, so a test decides for itself what status and body its
 * client has to cope with. No shared state is read or changed.
 */
#include "TestRoutes.h"

#include "Numbers.h"

void TestRoutes::install(Router& router) {
    // The group takes any text without a slash, so a bad code such as "abc" reaches the handler
    // and gets its explanation.
    const std::string statusPath = R"(/api/_test/status/([^/]+))";
    router.get(statusPath, status);
    router.post(statusPath, status);
    router.del(statusPath, status);
    router.get("/api/_test/json", json);
    router.post("/api/_test/json", json);
    router.del("/api/_test/json", json);
}

Reply TestRoutes::status(const RequestContext& context) {
    int code = 0;
    if (!parseInteger(context.match(1), code) || code < 200 || code > 599) {
        return Reply::content("the status must be a number from 200 to 599\n", "text/plain", 400);
    }
    // Stays false even for a 2xx status. The keys below are added only when their parameter is
    // present; an empty one still appears, as "".
    nlohmann::ordered_json body = {{"success", false}};
    if (context.hasParam("error"))
        body["error"] = context.param("error");
    if (context.hasParam("display_message")) {
        body["display_message"] = context.param("display_message");
    }
    if (context.hasParam("errorCode")) {
        const std::string raw = context.param("errorCode");
        long long number = 0;
        // Sent as a number when it parses as one, otherwise as the raw string, so a client can be
        // tested with both JSON types.
        body["errorCode"] = parseInteger(raw, number) ? nlohmann::ordered_json(number)
                                                      : nlohmann::ordered_json(raw);
    }
    return Reply::json(body, code);
}

// The body is passed on unchecked, so that a test can also ask for text that is not JSON.
Reply TestRoutes::json(const RequestContext& context) {
    return Reply::content(context.param("body"), Reply::kJsonType);
}
