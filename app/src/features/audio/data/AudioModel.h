#pragma once

#include <nlohmann/json.hpp>

#include "features/audio/domain/AudioEntity.h"

// An audiobook with its JSON form (the answer of the track request). The stored form is
// written by AudioModelAdapter.
class AudioModel : public AudioEntity {
public:
    AudioModel() = default;
    AudioModel(const AudioEntity& entity) : AudioEntity(entity) {}  // NOLINT

    // The book members without fall-backs (an absent "pricesum" is ""), and "items" (absent:
    // no tracks; a track that cannot be read is left out, see RecordList). Another JSON type
    // throws RecordFormatError.
    static AudioModel fromMap(const nlohmann::ordered_json& map);
    // The book members, "items" and "isFavorite".
    nlohmann::ordered_json toMap() const;
};
