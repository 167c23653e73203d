#pragma once

#include "core/storage/TypeAdapter.h"
#include "features/audio/data/AudioItemModel.h"

// The stored form of a track (box "audio_items", type id 3): fields 0 id, 1 fileSize,
// 2 second, 3 order, 4 tasIx, 5 title, 6 reserved (never written), 7 tasixUrl, 8 awsUrl,
// 9 isSaved, 10 bookId (null when the track belongs to no audiobook).
class AudioItemModelAdapter : public TypeAdapter<AudioItemModel> {
public:
    static constexpr int kTypeId = 3;

    int typeId() const override { return kTypeId; }
    BoxFields write(const AudioItemModel& item) const override { return writeFields(item); }
    AudioItemModel read(const BoxFields& fields) const override { return readFields(fields); }

    // Also the nested form of the tracks of an audiobook record.
    static BoxFields writeFields(const AudioItemEntity& item);
    static AudioItemEntity readFields(const BoxFields& fields);
};
