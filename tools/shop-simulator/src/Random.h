#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A small deterministic generator (SplitMix64). The same seed gives the same data on every
// platform and standard library, which std::uniform_int_distribution does not promise.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    // A generator for one record: independent of how many values other records drew.
    static Random forKey(std::uint64_t seed, std::uint64_t key, std::uint64_t salt = 0) {
        return Random(mix(mix(seed) ^ mix(key + 0x632be59bd9b4e019ULL) ^ mix(salt + 17)));
    }

    static std::uint64_t mix(std::uint64_t value) {
        value += 0x9e3779b97f4a7c15ULL;
        value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
        value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
        return value ^ (value >> 31);
    }

    std::uint64_t next() { return mix(state_++); }

    // A number in [low, high], both included.
    int between(int low, int high) {
        return low + static_cast<int>(next() % static_cast<std::uint64_t>(high - low + 1));
    }

    bool chance(int percent) { return between(1, 100) <= percent; }

    template <typename T>
    const T& pick(const std::vector<T>& values) {
        return values[next() % values.size()];
    }

private:
    std::uint64_t state_;
};
