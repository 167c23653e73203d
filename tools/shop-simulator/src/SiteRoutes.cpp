/*
 * Serves the public pages of the shop's web site and two small JSON answers that a client can
 * poll. The handlers keep nothing themselves: the announced version and the network name are read
 * from the shared state on each request, so a change there shows in the next answer.
 */
#include "SiteRoutes.h"

void SiteRoutes::install(Router& router) {
    router.get("/site/version.json", versionFile);
    router.get("/site/newapi/site/checkme", networkCheck);
    router.get("/site/download", downloadPage);
    // The pattern makes the last slash optional, so both "/site" and "/site/" reach the home page.
    router.get("/site/?", homePage);
}

// One record per platform; besides this program's version the file lists the maker's other
// applications, which the client reads and ignores.
Reply SiteRoutes::versionFile(const RequestContext& context) {
    // Read once and captured by the lambda, so the three platforms report the same version even if
    // it changes during the request.
    const std::string version = context.state().announcedVersion();
    auto record = [&version](const char* kids, const char* audio) {
        return nlohmann::ordered_json{
            {"varaqonebook", version}, {"varaqonkids", kids}, {"varaqonaudio", audio}};
    };
    return Reply::json({{"linux", record("1.1.0", "1.0.4")},
                        {"mac", record("1.1.0", "1.0.4")},
                        {"win", record("1.2.1", "1.0.7")}});
}

// The web site answers with a JSON text naming the network it sees the caller in.
Reply SiteRoutes::networkCheck(const RequestContext& context) {
    // The text becomes a JSON string, so the body carries its quotes: "internet" by default.
    return Reply::json(context.state().networkType());
}

Reply SiteRoutes::downloadPage(const RequestContext& context) {
    // One copy serves both the heading and the file name. Version 2.0.3+3 gives a link ending in
    // "VaraqonEBook-2.0.3+3-setup.exe".
    const std::string version = context.state().announcedVersion();
    return Reply::html(
        "<!DOCTYPE html><html lang=\"uz\"><head><meta charset=\"utf-8\">"
        "<title>Varaqon — yuklab olish</title></head><body>"
        "<h1>Varaqon eBook</h1><p>Kompyuter uchun dastur, versiya " +
        version +
        "</p><ul>"
        "<li><a href=\"" +
        context.baseUrl() + "/files/aws/apps/VaraqonEBook-" + version +
        "-setup.exe\">Windows</a></li>"
        "<li>macOS — tez orada</li><li>Linux — tez orada</li></ul></body></html>");
}

Reply SiteRoutes::homePage(const RequestContext& context) {
    return Reply::html(
        "<!DOCTYPE html><html lang=\"uz\"><head><meta charset=\"utf-8\"><title>Varaqon</title>"
        "</head><body><h1>Varaqon</h1><p>Elektron va audio kitoblar doʻkoni.</p>"
        "<p><a href=\"" +
        context.baseUrl() +
        "/site/download\">Dasturni yuklab olish</a></p>"
        "</body></html>");
}
