/*
 * Measures the nesting of the raw text in one pass and parses it only when the depth is within the
 * limit; both kinds of failure reach the caller as the same exception type.
 */
#include "core/data/JsonDecoder.h"

#include <algorithm>
#include <string>

nlohmann::ordered_json JsonDecoder::decode(const QByteArray& bytes) {
    const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // Checked before parsing, so that no deeply nested value is ever built.
    if (nestingDepth(text) > kMaxDepth) {
        throw nlohmann::ordered_json::parse_error::create(
            101, 0, "nested deeper than " + std::to_string(kMaxDepth) + " levels", nullptr);
    }
    return nlohmann::ordered_json::parse(text.begin(), text.end());
}

int JsonDecoder::nestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and a bracket after it stays uncounted.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                // Records the peak, not the total: [[],[]] gives 2.
                deepest = std::max(deepest, ++depth);
                break;
            case ']':
            case '}':
                // Held at 0 so that stray closing brackets cannot hide later opening ones: "]][["
                // gives 2.
                depth = std::max(0, depth - 1);
                break;
            default:
                break;
        }
    }
    return deepest;
}
