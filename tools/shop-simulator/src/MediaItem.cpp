/*
 * Turns a catalogue entry into the JSON object a client asked for. toJson walks the requested
 * names and copies the matching members, falling back to allFields when none are named. The
 * language code is derived from the script, while the purchased and read flags come from the
 * caller because the entry itself does not hold them.
 */
#include "MediaItem.h"

// Both Uzbek scripts take the default branch, and so would a new TextScript value until it gets
// its own case.
std::string MediaItem::lang() const {
    switch (script) {
        case TextScript::russian:
            return "ru";
        case TextScript::karakalpak:
            return "qq";
        default:
            return "uz";
    }
}

// Built on the first call and then shared by reference. A name added here also needs a branch in
// toJson, which otherwise drops it silently.
const std::vector<std::string>& MediaItem::allFields() {
    static const std::vector<std::string> fields = {
        "id",    "lang",         "mtype",    "image",     "thumb",       "updated",     "entered",
        "title", "friendly_url", "author",   "author_id", "category_id", "description", "contents",
        "read",  "purchased",    "pricesum", "old_price", "iscampaign",  "release_date"};
    return fields;
}

// ordered_json keeps insertion order, so the output follows the request. A repeated name is
// assigned again but stays in its first place: title, id, title gives title, id.
nlohmann::ordered_json MediaItem::toJson(const std::vector<std::string>& fields, bool purchased,
                                         bool read) const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const std::string& field : fields.empty() ? allFields() : fields) {
        // The two flags differ in type: purchased is sent as the number 1 or 0, read as a JSON
        // boolean.
        if (field == "id")
            json["id"] = id;
        else if (field == "lang")
            json["lang"] = lang();
        else if (field == "mtype")
            json["mtype"] = mtype;
        else if (field == "image")
            json["image"] = image;
        else if (field == "thumb")
            json["thumb"] = thumb;
        else if (field == "updated")
            json["updated"] = updated;
        else if (field == "entered")
            json["entered"] = entered;
        else if (field == "title")
            json["title"] = title;
        else if (field == "friendly_url")
            json["friendly_url"] = friendlyUrl;
        else if (field == "author")
            json["author"] = author;
        else if (field == "author_id")
            json["author_id"] = authorId;
        else if (field == "category_id")
            json["category_id"] = categoryId;
        else if (field == "description")
            json["description"] = description;
        else if (field == "contents")
            json["contents"] = contents;
        else if (field == "read")
            json["read"] = read;
        else if (field == "purchased")
            json["purchased"] = purchased ? 1 : 0;
        else if (field == "pricesum")
            json["pricesum"] = pricesum;
        else if (field == "old_price")
            json["old_price"] = oldPrice;
        else if (field == "iscampaign")
            json["iscampaign"] = isCampaign;
        else if (field == "release_date")
            json["release_date"] = releaseDate;
    }
    return json;
}
