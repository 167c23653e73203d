/*
 * Converts an audiobook to and from JSON by reusing the book conversion for the catalogue members
 * and the track conversion for each entry of "items".
 */
#include "features/audio/data/AudioModel.h"

#include "features/audio/data/AudioItemModel.h"
#include "features/books/data/BookModel.h"
#include "features/books/data/JsonField.h"
#include "features/books/data/RecordList.h"

namespace {
constexpr const char* kAudiobookRecord = "audiobook";
}

AudioModel AudioModel::fromMap(const nlohmann::ordered_json& value) {
    const auto& map = JsonField::object(value, kAudiobookRecord);
    AudioModel audio;
    audio.id = JsonField::integerOr(map, "id", kAudiobookRecord, -1);
    BookModel::readSharedMembers(map, kAudiobookRecord, audio);
    audio.pricesum = JsonField::textOr(map, "pricesum", kAudiobookRecord);
    // A null pointer means there is no list to read, and the audiobook keeps its empty track list.
    if (const auto* items = JsonField::list(map, "items", kAudiobookRecord)) {
        audio.items =
            RecordList::read<AudioItemEntity>(*items, kAudiobookRecord, &AudioItemModel::fromMap);
    }
    return audio;
}

nlohmann::ordered_json AudioModel::toMap() const {
    nlohmann::ordered_json map = BookModel(*this).toMap();
    // ordered_json keeps insertion order, so "isFavorite" is taken out and added again after
    // "items" to make it the last member.
    map.erase("isFavorite");
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const AudioItemEntity& item : this->items)
        items.push_back(AudioItemModel(item).toMap());
    map["items"] = std::move(items);
    map["isFavorite"] = isFavorite;
    return map;
}
