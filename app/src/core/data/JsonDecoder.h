#pragma once

#include <QByteArray>
#include <nlohmann/json.hpp>
#include <string_view>

// Parses JSON that came from outside the program. Text nested deeper than kMaxDepth is refused
// like any other malformed text: copying, converting or printing a value recurses once per
// level, and an answer of a few hundred thousand nested brackets would end the program there.
class JsonDecoder {
public:
    static constexpr int kMaxDepth = 64;

    // Throws nlohmann's parse_error for malformed text and for nesting beyond kMaxDepth.
    static nlohmann::ordered_json decode(const QByteArray& bytes);

    // How deep arrays and objects nest in the text (a bare value: 0). Brackets inside strings
    // do not count; the text need not be valid JSON.
    static int nestingDepth(std::string_view text);
};
