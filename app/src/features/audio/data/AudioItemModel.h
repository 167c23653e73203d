#pragma once

#include <nlohmann/json.hpp>

#include "features/audio/domain/AudioItemEntity.h"

// A track with its JSON form. The stored form is written by AudioItemModelAdapter.
class AudioItemModel : public AudioItemEntity {
public:
    AudioItemModel() = default;
    AudioItemModel(const AudioItemEntity& entity) : AudioItemEntity(entity) {}  // NOLINT

    // Absent or null members take their defaults; another JSON type throws RecordFormatError.
    static AudioItemModel fromMap(const nlohmann::ordered_json& map);
    nlohmann::ordered_json toMap() const;
};
