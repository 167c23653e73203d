#pragma once

#include <optional>
#include <string>

// The chat service's HTML message markup: only a few tags are allowed and every tag must be
// closed in order. A message it cannot parse is refused, as the real service refuses it.
class TelegramMarkup {
public:
    // The refusal text ("Unsupported start tag ...") or nothing when the markup is fine.
    static std::optional<std::string> check(const std::string& html);
    // The text without tags and with the character entities decoded.
    static std::string plainText(const std::string& html);
};
