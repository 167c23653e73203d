#pragma once

#include <charconv>
#include <string>

// Reads a whole text as a decimal integer; false for "", signs where T has none, trailing
// characters and values out of range.
template <typename T>
bool parseInteger(const std::string& text, T& value) {
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty();
}
