#include "features/audio/data/AudioModel.h"

#include "features/audio/data/AudioItemModel.h"
#include "features/books/data/BookModel.h"
#include "features/books/data/JsonField.h"

namespace {
constexpr const char* kRecord = "audiobook";
}

AudioModel AudioModel::fromMap(const nlohmann::ordered_json& value) {
    const auto& map = JsonField::object(value, kRecord);
    AudioModel audio;
    audio.id = JsonField::integerOr(map, "id", kRecord, -1);
    BookModel::readSharedMembers(map, kRecord, audio);
    audio.pricesum = JsonField::textOr(map, "pricesum", kRecord);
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
