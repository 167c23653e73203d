#pragma once

#include "core/storage/TypeAdapter.h"
#include "features/audio/data/AudioModel.h"

// The stored form of an audiobook (box "audios", type id 2): the 22 fields of a book record,
// then field 22, the list of its tracks.
class AudioModelAdapter : public TypeAdapter<AudioModel> {
public:
    static constexpr int kTypeId = 2;
    static constexpr int kItemsField = 22;

    int typeId() const override { return kTypeId; }
    BoxFields write(const AudioModel& audio) const override;
    AudioModel read(const BoxFields& fields) const override;
};
