#pragma once

#include <cstdint>
#include <string>

// Draws the shop's pictures: book covers and author portraits, as PNG files. Each picture is
// a pure function of its id and the seed; thumbnails are the same picture, smaller.
class ImageFactory {
public:
    static std::string cover(std::uint64_t seed, std::int64_t id, bool thumbnail);
    static std::string authorPhoto(std::uint64_t seed, std::int64_t id, bool thumbnail);
};
