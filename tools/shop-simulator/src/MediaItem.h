#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The script a title's texts are written in. Uzbek comes in Cyrillic and in Latin letters
// (both have the language code "uz"); "qq" titles are Karakalpak, which the client skips.
enum class TextScript { uzbekCyrillic, uzbekLatin, russian, karakalpak };

// One catalogue entry (e-book, audiobook or application) as the shop's API sends it.
struct MediaItem {
    std::int64_t id = -1;
    std::int64_t authorId = -1;
    std::int64_t categoryId = -1;
    std::string author;
    TextScript script = TextScript::uzbekCyrillic;
    std::string mtype;  // "book", "audiobook" or "app"
    std::string image;
    std::string thumb;
    std::string updated;
    std::string entered;
    std::string title;
    std::string friendlyUrl;
    std::string description;
    std::string contents;
    std::string releaseDate;
    std::string pricesum;
    std::string oldPrice;
    bool isCampaign = false;

    std::string lang() const;

    // The fields the media list names, in the asked order; an empty list gives all of them.
    // Unknown names are left out, as the shop does.
    nlohmann::ordered_json toJson(const std::vector<std::string>& fields, bool purchased,
                                  bool read) const;

    // Every field name the media list knows, in the shop's order.
    static const std::vector<std::string>& allFields();
};
