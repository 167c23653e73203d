/*
 * Writes an audiobook track as the JSON object listed among an audiobook's items.
 */
#include "AudioTrack.h"

// The size is computed from the length: 3 seconds give 44 + 3 * 8000 * 2 = 48044 bytes.
nlohmann::ordered_json AudioTrack::toJson() const {
    return {{"id", id},       {"title", title},  {"file_size", fileSize()}, {"second", seconds},
            {"order", order}, {"tas_ix", tasIx}, {"tasix_url", tasixUrl},   {"aws_url", awsUrl}};
}
