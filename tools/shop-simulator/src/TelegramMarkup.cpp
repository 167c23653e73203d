/*
 * Checks chat markup for permitted, properly nested tags and turns it into plain text. Both
 * operations walk the string byte by byte and share one tag reader, so they agree on where a tag
 * ends. Checking stops at the first problem and describes it; stripping never fails and keeps
 * whatever does not form a tag.
 */
#include "TelegramMarkup.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <vector>

namespace {

const std::set<std::string> kAllowedTags = {
    "b",   "strong", "i",    "em",  "u",    "ins",        "s",        "strike",
    "del", "a",      "code", "pre", "span", "tg-spoiler", "tg-emoji", "blockquote"};

struct Tag {
    bool closing = false;
    std::string name;
    // Stays npos when the text ends before the tag does, which is how callers recognise an
    // unfinished tag.
    std::size_t end = std::string::npos;  // index of the closing '>'
};

// Reads the tag starting at html[at] == '<'. Quoted attribute values may hold '>'.
Tag readTag(const std::string& html, std::size_t at) {
    Tag tag;
    std::size_t i = at + 1;
    if (i < html.size() && html[i] == '/') {
        tag.closing = true;
        ++i;
    }
    while (i < html.size() &&
           (std::isalnum(static_cast<unsigned char>(html[i])) || html[i] == '-')) {
        // Names are lowered here, so "<B>" and "</b>" match each other and the allowed list.
        tag.name.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(html[i++]))));
    }
    // Holds the quote character being waited for, or 0 outside quotes. In <a href="x>y"> the first
    // '>' is skipped; a quote that is never closed runs to the end and leaves the tag unfinished.
    char quote = 0;
    for (; i < html.size(); ++i) {
        if (quote) {
            if (html[i] == quote)
                quote = 0;
        } else if (html[i] == '"' || html[i] == '\'') {
            quote = html[i];
        } else if (html[i] == '>') {
            tag.end = i;
            break;
        }
    }
    return tag;
}

}  // namespace

std::optional<std::string> TelegramMarkup::check(const std::string& html) {
    // Names of the tags still open, innermost last. For "<b><i>x</b>" it holds b and i when "</b>"
    // arrives; i is on top, so the result is "Unexpected end tag at byte offset 7".
    std::vector<std::string> open;
    for (std::size_t i = 0; i < html.size(); ++i) {
        if (html[i] != '<')
            continue;
        const Tag tag = readTag(html, i);
        const std::string offset = " at byte offset " + std::to_string(i);
        if (tag.end == std::string::npos)
            return "Unclosed start tag" + offset;
        // A '<' followed by a space reads as a tag with an empty name and is refused here, if a
        // '>' follows at all. Attributes are not examined.
        if (!kAllowedTags.count(tag.name)) {
            return std::string(tag.closing ? "Unsupported end tag" : "Unsupported start tag") +
                   " \"" + tag.name + "\"" + offset;
        }
        if (!tag.closing) {
            open.push_back(tag.name);
        } else if (open.empty() || open.back() != tag.name) {
            return "Unexpected end tag" + offset;
        } else {
            open.pop_back();
        }
        // Jumps to the '>', and the loop's increment then steps past it.
        i = tag.end;
    }
    if (!open.empty()) {
        return "Can't find end tag corresponding to start tag \"" + open.back() + "\"";
    }
    return std::nullopt;
}

std::string TelegramMarkup::plainText(const std::string& html) {
    std::string text;
    for (std::size_t i = 0; i < html.size(); ++i) {
        if (html[i] == '<') {
            const Tag tag = readTag(html, i);
            if (tag.end != std::string::npos) {
                i = tag.end;
                continue;
            }
        }
        // Also reached for a '<' whose tag never ends, which is kept as ordinary text.
        text.push_back(html[i]);
    }
    // The ampersand comes last so that nothing is decoded twice: "&amp;lt;" becomes "&lt;" and
    // stays so. For the same reason the search resumes one character after each replacement.
    static const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}};
    for (const auto& [entity, character] : entities) {
        for (auto at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1)) {
            text.replace(at, std::char_traits<char>::length(entity), character);
        }
    }
    return text;
}
