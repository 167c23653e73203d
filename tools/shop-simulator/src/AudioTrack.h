#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

// One track of an audiobook. The file is a short WAV tone sequence generated on request.
struct AudioTrack {
    std::int64_t id = -1;
    std::int64_t audiobookId = -1;
    int order = 0;
    int seconds = 0;
    bool tasIx = false;
    std::string title;
    std::string fileName;  // "track01.wav"
    std::string tasixUrl;
    std::string awsUrl;

    static constexpr int kSampleRate = 8000;
    static constexpr int kWavHeaderBytes = 44;
    std::int64_t fileSize() const {
        return kWavHeaderBytes + static_cast<std::int64_t>(seconds) * kSampleRate * 2;
    }

    // The track as the audiobook details list it ("file_size", "second", "order", ...).
    nlohmann::ordered_json toJson() const;
};
