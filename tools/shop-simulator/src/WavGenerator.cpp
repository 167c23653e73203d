/*
 * Builds a whole WAV file in one string: first the header, then the samples. The header sizes come
 * from the sample count before any sound exists, so the loop must write exactly two bytes for each
 * counted sample.
 */
#include "WavGenerator.h"

#include <algorithm>
#include <cmath>

#include "Random.h"

namespace {

// Writes the lowest byte first whatever the host's byte order, as WAV requires; 16 in four bytes
// becomes 10 00 00 00.
void appendLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::string WavGenerator::track(std::uint64_t seed, const AudioTrack& track) {
    constexpr int rate = AudioTrack::kSampleRate;
    const std::uint32_t samples = static_cast<std::uint32_t>(track.seconds) * rate;
    std::string wav;
    wav.reserve(AudioTrack::kWavHeaderBytes + samples * 2);
    wav += "RIFF";
    // The size leaves out "RIFF" and this field itself: 4 bytes for "WAVE", 24 for the format
    // chunk and 8 for the data chunk's header make 36.
    appendLittleEndian(wav, 36 + samples * 2, 4);
    wav += "WAVEfmt ";
    appendLittleEndian(wav, 16, 4);        // format chunk size
    appendLittleEndian(wav, 1, 2);         // PCM
    appendLittleEndian(wav, 1, 2);         // mono
    appendLittleEndian(wav, rate, 4);      // sample rate
    appendLittleEndian(wav, rate * 2, 4);  // bytes per second
    appendLittleEndian(wav, 2, 2);         // block align
    appendLittleEndian(wav, 16, 2);        // bits per sample
    wav += "data";
    appendLittleEndian(wav, samples * 2, 4);

    // Half-second notes of a pentatonic scale, faded in and out so that they do not click.
    static const double scale[] = {261.63, 293.66, 329.63, 392.00, 440.00, 523.25};
    Random random = Random::forKey(seed, static_cast<std::uint64_t>(track.id), 99);
    const std::uint32_t noteLength = rate / 2;
    const double pi = std::acos(-1.0);
    double frequency = 0;
    for (std::uint32_t i = 0; i < samples; ++i) {
        const std::uint32_t inNote = i % noteLength;
        if (inNote == 0)
            frequency = scale[random.between(0, 5)];
        // The smallest term wins: sample 100 of a note plays at 0.25 of full level, and the last
        // 400 samples fall the same way.
        const double fade = std::min({1.0, inNote / 400.0, (noteLength - inNote) / 400.0});
        // Phase counts from the note's start, so a change of frequency begins at zero. The factor
        // 0.3 keeps peaks near 9830, well inside 16 bits.
        const double value = 0.3 * fade * std::sin(2 * pi * frequency * inNote / rate);
        appendLittleEndian(wav,
                           static_cast<std::uint16_t>(static_cast<std::int16_t>(value * 32767)), 2);
    }
    return wav;
}
