/*
 * Answers a request for one audiobook: it reads the id from the path, finds the item in the
 * catalogue, adds the caller's purchased and read marks, and attaches the tracks on request.
 */
#include "AudioRoutes.h"

#include "Numbers.h"

void AudioRoutes::install(Router& router) {
    router.get(R"(/api/v1/audio/([^/]+))", audiobook);
}

Reply AudioRoutes::audiobook(const RequestContext& context) {
    std::int64_t id = 0;
    if (!parseInteger(context.match(1), id))
        return Reply::apiError(400, "Bad request");
    const MediaItem* item = context.state().catalogue().find(id);
    // An id that belongs to another kind of item is answered like an unknown one.
    if (!item || item->mtype != "audiobook")
        return Reply::apiError(404, "Audiokitob topilmadi");
    // Signing in is optional; without a known token both marks are false.
    const std::optional<User> user = context.state().userForToken(context.bearerToken());
    const bool purchased = user && user->purchased.count(id) > 0;
    const bool read = user && user->read.count(id) > 0;
    nlohmann::ordered_json audiobook = item->toJson({}, purchased, read);
    if (context.param("expand") == "items") {
        // Starts as an array, so an audiobook without tracks gets [] and not null.
        nlohmann::ordered_json items = nlohmann::ordered_json::array();
        for (const AudioTrack& track : context.state().catalogue().tracksOf(id))
            items.push_back(track.toJson());
        audiobook["items"] = items;
    }
    return Reply::json(audiobook);
}
