/*
 * Answers catalogue requests with JSON built from the shared state that the request context gives
 * access to. The two list handlers walk the catalogue in its stored order and stop at the limit,
 * while the other two take an id from the path, refusing a malformed one with 400 and an unknown
 * one with 404. Although they are GET requests, two have effects: download may generate the book's
 * file, and markRead records the title for the token's user.
 */
#include "CatalogueRoutes.h"

#include <filesystem>
#include <sstream>

#include "Numbers.h"
#include "Random.h"

namespace {

// The limit parameter: absent means no limit; anything but a non-negative integer is refused.
bool parseLimit(const RequestContext& context, std::size_t& limit) {
    // The largest size_t stands for no limit, as no list reaches it. A limit of 0 is valid and
    // gives an empty list.
    limit = static_cast<std::size_t>(-1);
    if (!context.hasParam("limit"))
        return true;
    return parseInteger(context.param("limit"), limit);
}

// "id,lang, title" -> {"id", "lang", "title"}: blanks around the names are ignored.
std::vector<std::string> fieldList(const std::string& text) {
    std::vector<std::string> fields;
    std::stringstream stream(text);
    std::string field;
    while (std::getline(stream, field, ',')) {
        // A piece that is empty or all blanks is skipped, so "id,, title" gives two names. For "
        // lang " the first and last non-blank positions are 1 and 4, so four characters are kept.
        const auto first = field.find_first_not_of(" \t");
        if (first == std::string::npos)
            continue;
        fields.push_back(field.substr(first, field.find_last_not_of(" \t") - first + 1));
    }
    return fields;
}

}  // namespace

void CatalogueRoutes::install(Router& router) {
    router.get("/api/v2/media", media);
    // The group takes one path segment, which the handler reads as match(1). It accepts any text,
    // so a malformed id reaches the handler and gets its 400.
    router.get(R"(/api/v2/download/([^/]+))", download);
    router.get("/api/v2/author", authors);
    router.get(R"(/api/v1/user/read/([^/]+))", markRead);
}

Reply CatalogueRoutes::media(const RequestContext& context) {
    std::size_t limit = 0;
    if (!parseLimit(context, limit))
        return Reply::apiError(400, "Bad request");
    const std::vector<std::string> fields = fieldList(context.param("fields"));
    const std::string type = context.param("mtype");
    std::int64_t onlyId = 0;  // ?id=N lists that one title (the payment check)
    // Presence is tested separately because onlyId stays 0 when the parameter is absent. The
    // filter below repeats the test for the same reason.
    if (context.hasParam("id") && !parseInteger(context.param("id"), onlyId))
        return Reply::apiError(400, "Bad request");
    // Having no matching user is not an error here: the list is still served, with purchased and
    // read false for each title.
    const std::optional<User> user = context.state().userForToken(context.bearerToken());

    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const MediaItem& item : context.state().catalogue().items()) {
        // Compares the titles already accepted, not those looked at, so limit=2 with
        // mtype=audiobook gives the first two audiobooks however many books precede them.
        if (items.size() >= limit)
            break;
        if ((!type.empty() && item.mtype != type) || (context.hasParam("id") && item.id != onlyId))
            continue;
        const bool purchased = user && user->purchased.count(item.id) > 0;
        const bool read = user && user->read.count(item.id) > 0;
        items.push_back(item.toJson(fields, purchased, read));
    }
    return Reply::json({{"items", items}});
}

Reply CatalogueRoutes::download(const RequestContext& context) {
    std::int64_t id = 0;
    if (!parseInteger(context.match(1), id))
        return Reply::apiError(400, "Bad request");
    const MediaItem* item = context.state().catalogue().find(id);
    // Only books have a database to download, so an audiobook or app id gets the same 404 as an
    // unknown one.
    if (!item || item->mtype != "book")
        return Reply::apiError(404, "Kitob topilmadi");
    // About half the books are offered inside TAS-IX, decided once per seed.
    const bool tasIx = Random::forKey(context.state().seed(), id, 5).chance(50);
    const std::string file = "/books/" + std::to_string(id) + ".db";
    // The file's size in bytes, which bounds the client's transfer; the book's file is
    // generated here when it has not been yet.
    const std::uint64_t size = std::filesystem::file_size(context.state().bookFile(*item));
    const nlohmann::ordered_json record = {{"tas_ix", tasIx},
                                           {"tasix_url", context.baseUrl() + "/files/tasix" + file},
                                           {"aws_url", context.baseUrl() + "/files/aws" + file},
                                           {"file_size", size}};
    nlohmann::ordered_json answer = {{"success", true}, {"error", ""}, {"display_message", ""}};
    // The payload is an array even though it holds just one record.
    answer["payload"] = nlohmann::ordered_json::array({record});
    return Reply::json(answer);
}

Reply CatalogueRoutes::authors(const RequestContext& context) {
    std::size_t limit = 0;
    if (!parseLimit(context, limit))
        return Reply::apiError(400, "Bad request");
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const Author& author : context.state().catalogue().authors()) {
        // The limit cuts from the end, where the generator puts the newcomer without titles.
        if (items.size() >= limit)
            break;
        items.push_back(author.toJson());
    }
    return Reply::json({{"items", items}});
}

Reply CatalogueRoutes::markRead(const RequestContext& context) {
    std::int64_t id = 0;
    if (!parseInteger(context.match(1), id))
        return Reply::apiError(400, "Bad request");
    // The title is checked before the token, so an unknown id gives 404 even when the token is
    // also invalid.
    if (!context.state().catalogue().find(id))
        return Reply::apiError(404, "Not Found");
    // A false result is answered as a token problem, since the title is already known to exist.
    if (!context.state().markRead(context.bearerToken(), id)) {
        return Reply::apiError(401, "Unauthorized");
    }
    return Reply::json(
        {{"success", true}, {"error", ""}, {"display_message", ""}, {"payload", nullptr}});
}
