#include "features/audio/data/AudioModel.h"

#include "features/audio/data/AudioItemModel.h"
#include "features/books/data/BookModel.h"
#include "features/books/data/JsonField.h"

namespace {
constexpr const char* kRecord = "audiobook";
}

AudioModel AudioModel::fromMap(const nlohmann::ordered_json& value) {
    const auto& map = JsonField::object(value, kRecord);
    auto integer = [&map](const char* key, qint64 fallback) {
        return JsonField::integerOr(map, key, kRecord, fallback);
    };
    auto boolean = [&map](const char* key) {
        return JsonField::booleanOr(map, key, kRecord, false);
    };
    auto text = [&map](const char* key) { return JsonField::textOr(map, key, kRecord); };

    AudioModel audio;
    audio.id = integer("id", -1);
    audio.authorId = integer("author_id", -1);
    audio.categoryId = integer("category_id", -1);
    audio.read = boolean("read");
    audio.author = text("author");
    audio.lang = text("lang");
    audio.mtype = text("mtype");
    audio.image = text("image");
    audio.thumb = text("thumb");
    audio.updated = text("updated");
    audio.entered = text("entered");
    audio.title = text("title");
    audio.friendlyUrl = text("friendly_url");
    audio.description = text("description");
    audio.contents = text("contents");
    audio.releaseDate = text("release_date");
    audio.pricesum = text("pricesum");
    audio.oldPrice = text("old_price");
    audio.iscampaign = boolean("iscampaign");
    audio.purchased = integer("purchased", 0);
    if (const auto* items = JsonField::list(map, "items", kRecord)) {
        for (const auto& item : *items)
            audio.items.append(AudioItemModel::fromMap(item));
    }
    return audio;
}

nlohmann::ordered_json AudioModel::toMap() const {
    nlohmann::ordered_json map = BookModel(*this).toMap();
    map.erase("isFavorite");
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const AudioItemEntity& item : this->items)
        items.push_back(AudioItemModel(item).toMap());
    map["items"] = std::move(items);
    map["isFavorite"] = isFavorite;
    return map;
}
