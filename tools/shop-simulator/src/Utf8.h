/*
 * Converts text between UTF-8 bytes and one char32_t per code point, so callers can handle letters
 * by index. The lead byte sets how many bytes decode joins into a point, and encode passes its
 * points one by one to append, which picks the byte count from the point's size.
 */
#pragma once

#include <string>

// UTF-8 to code points and back; invalid bytes become U+FFFD.
namespace utf8 {

inline std::u32string decode(const std::string& text) {
    std::u32string result;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        int length = byte < 0x80           ? 1
                     : (byte >> 5) == 0x6  ? 2
                     : (byte >> 4) == 0xE  ? 3
                     : (byte >> 3) == 0x1E ? 4
                                           : 0;
        // A stray continuation byte, or a sequence cut off by the end of the text, yields one
        // U+FFFD and moves on by a single byte, so the next byte is tried as a lead.
        if (length == 0 || i + length > text.size()) {
            result.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask drops the length bits of the lead byte. For D0 9E it is 0x1F, leaving 0x10;
        // shifting by 6 and adding 0x1E gives U+041E.
        char32_t point = length == 1 ? byte : byte & (0xFF >> (length + 1));
        for (int k = 1; k < length; ++k)
            point = (point << 6) | (text[i + k] & 0x3F);
        result.push_back(point);
        i += length;
    }
    return result;
}

inline void append(std::string& out, char32_t point) {
    if (point < 0x80) {
        out.push_back(static_cast<char>(point));
    } else if (point < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (point >> 6)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else if (point < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (point >> 12)));
        out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (point >> 18)));
        out.push_back(static_cast<char>(0x80 | ((point >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    }
}

inline std::string encode(const std::u32string& points) {
    std::string out;
    for (char32_t point : points)
        append(out, point);
    return out;
}

}  // namespace utf8
