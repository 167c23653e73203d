#pragma once

#include <cstdint>
#include <string>

#include "AudioTrack.h"

// Writes a track as a playable WAV file: 16-bit PCM, mono, 8 kHz, a short tune of soft
// tones whose notes depend on the seed and the track.
class WavGenerator {
public:
    static std::string track(std::uint64_t seed, const AudioTrack& track);
};
