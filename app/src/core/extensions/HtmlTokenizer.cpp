/*
 * Reads the input in one forward pass, with position_ as the shared cursor that every reader moves
 * past what it consumed. next() picks the reader from the character at the cursor, except after a
 * start tag such as script: readTag() then leaves the element's name in rawTextOf_, and the
 * following call reads raw text up to the matching end tag. Input that is cut off moves the cursor
 * to the end, so a loop over atEnd() finishes. Text in tokens is a view into the caller's string,
 * which must outlive them; names and attributes are copies.
 */
#include "core/extensions/HtmlTokenizer.h"

#include <array>

// Named, so that sources compiled together with this one do not meet its helpers.
namespace html_tokens {

// Elements whose content is not markup: it runs to their own end tag.
constexpr std::array kRawTextElements = {u"script",   u"style",    u"title",   u"textarea",
                                         u"xmp",      u"iframe",   u"noembed", u"noframes",
                                         u"noscript", u"plaintext"};

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Only HTML's own blanks: QChar::isSpace() would also accept a no-break space, which here stays
// part of a name or value.
bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

bool isRawTextElement(QStringView name) {
    for (const char16_t* raw : kRawTextElements) {
        if (name == QStringView(raw))
            return true;
    }
    return false;
}

// Names are case-sensitive, so "&AMP;" is unknown; 0 means no match.
char32_t namedReference(QStringView name) {
    struct Named {
        const char16_t* name;
        char32_t code;
    };
    static constexpr std::array<Named, 6> kNamed = {{{u"amp", u'&'},
                                                     {u"lt", u'<'},
                                                     {u"gt", u'>'},
                                                     {u"quot", u'"'},
                                                     {u"apos", u'\''},
                                                     {u"nbsp", 0xA0}}};
    for (const Named& entry : kNamed) {
        if (name == QStringView(entry.name))
            return entry.code;
    }
    return 0;
}

// The character a reference starting at `at` (on "&") stands for, and its length; 0 when
// there is no complete reference there.
std::pair<char32_t, qsizetype> referenceAt(QStringView text, qsizetype at) {
    // The ";" must be among the 11 characters after "&", which keeps the search short in a text
    // full of bare ampersands. For "&#x26;" it is found at index 4, so the length returned is 6.
    const qsizetype found = text.mid(at + 1, 11).indexOf(u';');
    if (found < 0)
        return {0, 0};
    const qsizetype end = at + 1 + found;
    const QStringView body = text.mid(at + 1, end - at - 1);
    if (body.startsWith(u'#')) {
        const bool hex = body.size() > 1 && (body[1] == u'x' || body[1] == u'X');
        const QStringView digits = body.mid(hex ? 2 : 1);
        bool ok = false;
        const uint code = digits.isEmpty() ? 0 : digits.toUInt(&ok, hex ? 16 : 10);
        // toUInt() accepts a sign, but a reference may not have one, so "&#+38;" stays as written.
        if (!ok || digits.startsWith(u'+') || digits.startsWith(u'-'))
            return {0, 0};
        // Zero, surrogates and values above U+10FFFF are complete references to no valid
        // character: "&#0;" gives U+FFFD and length 4.
        const bool valid = code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        return {valid ? code : 0xFFFD, end - at + 1};
    }
    const char32_t code = namedReference(body);
    return {code, code == 0 ? 0 : end - at + 1};
}

}  // namespace html_tokens

QString HtmlTokenizer::decodeReferences(QStringView value) {
    QString decoded;
    // A decoded reference is never longer than its source: at least four characters become at most
    // two UTF-16 units.
    decoded.reserve(value.size());
    qsizetype at = 0;
    while (at < value.size()) {
        if (value[at] == u'&') {
            const auto [code, length] = html_tokens::referenceAt(value, at);
            if (length > 0) {
                const char32_t codes[] = {code};
                decoded += QString::fromUcs4(codes, 1);
                // The cursor jumps over the whole reference, so its result is not decoded again:
                // "&amp;lt;" becomes "&lt;", not "<".
                at += length;
                continue;
            }
        }
        decoded += value[at++];
    }
    return decoded;
}

// Must not be called when atEnd() is true, as the character at the cursor is read unchecked. The
// raw text test comes first because a "<" inside a script starts no tag.
HtmlToken HtmlTokenizer::next() {
    if (!rawTextOf_.isEmpty())
        return readRawText();
    if (html_[position_] == u'<')
        return readMarkup();
    return readText();
}

// Text around a stray "<" arrives in pieces: "a < b" gives the three text tokens "a ", "<" and "
// b".
HtmlToken HtmlTokenizer::readText() {
    qsizetype end = html_.indexOf(u'<', position_ + 1);
    if (end < 0)
        end = html_.size();
    HtmlToken token;
    token.kind = HtmlToken::Kind::text;
    token.text = html_.mid(position_, end - position_);
    position_ = end;
    return token;
}

HtmlToken HtmlTokenizer::readRawText() {
    // The content ends at "</name" followed by a blank, "/" or ">", in any letter case.
    const QString closing = QStringLiteral("</") + rawTextOf_;
    qsizetype end = position_;
    while (true) {
        end = html_.indexOf(closing, end, Qt::CaseInsensitive);
        if (end < 0) {
            end = html_.size();
            break;
        }
        // "</scripts>" does not end a script, because an "s" follows the name; the search goes on
        // behind it.
        const qsizetype after = end + closing.size();
        if (after >= html_.size() || html_tokens::isBlank(html_[after]) || html_[after] == u'/' ||
            html_[after] == u'>') {
            break;
        }
        end = after;
    }
    HtmlToken token;
    token.kind = HtmlToken::Kind::rawText;
    token.text = html_.mid(position_, end - position_);
    // The cursor stops on the "</" so that the next call reads the end tag. For
    // "<script></script>" this token is empty and the cursor stands still, but clearing the name
    // below ensures the next call moves on.
    position_ = end;
    rawTextOf_.clear();
    return token;
}

HtmlToken HtmlTokenizer::readMarkup() {
    const QStringView rest = html_.mid(position_);
    if (rest.size() > 1 && html_tokens::isAsciiLetter(rest[1])) {
        ++position_;
        return readTag(false);
    }
    if (rest.startsWith(u"</") && rest.size() > 2 && html_tokens::isAsciiLetter(rest[2])) {
        position_ += 2;
        return readTag(true);
    }
    // The longer openings are tested before the general "<!", which would end a comment at its
    // first ">". Searching from two characters in lets the dashes of "<!-->" serve as its end too.
    if (rest.startsWith(u"<!--"))  // "<!-->" and "<!--->" are whole comments
        return skipUntil(u"-->", position_ + 2);
    if (rest.startsWith(u"<![CDATA["))
        return skipUntil(u"]]>", position_ + 9);
    if (rest.startsWith(u"<!") || rest.startsWith(u"<?") || rest.startsWith(u"</"))
        return skipUntil(u">", position_ + 2);
    HtmlToken token;  // a "<" that starts nothing is a character of the text
    token.kind = HtmlToken::Kind::text;
    token.text = rest.first(1);
    ++position_;
    return token;
}

// Without a terminator the rest of the input is dropped. The default token returned has the kind
// skipped.
HtmlToken HtmlTokenizer::skipUntil(QStringView terminator, qsizetype from) {
    const qsizetype end = html_.indexOf(terminator, from);
    position_ = end < 0 ? html_.size() : end + terminator.size();
    return HtmlToken{};
}

// Expects the cursor on the first letter of the name. The loop ends because each attribute read
// takes at least one character.
HtmlToken HtmlTokenizer::readTag(bool endTag) {
    HtmlToken token;
    token.kind = endTag ? HtmlToken::Kind::endTag : HtmlToken::Kind::startTag;
    token.name = readName().toString().toLower();
    while (true) {
        // Only a "/" directly before ">" counts: "<br/>" is self-closing, "<br/ >" is not.
        const bool slash = skipBlanksAndSlashes();
        if (!atEnd() && html_[position_] == u'>') {
            ++position_;
            token.selfClosing = slash;
            break;
        }
        if (atEnd() || !readAttribute(token)) {
            position_ = html_.size();  // cut off by the end of the input: not a tag at all
            return HtmlToken{};
        }
    }
    if (endTag)
        token.attributes.clear();
    else if (html_tokens::isRawTextElement(token.name) && !token.selfClosing)
        rawTextOf_ = token.name;
    return token;
}

// Called with the cursor on a character that is no blank, "/" or ">". Returns false when the input
// ends inside the value, and readTag() then discards the whole tag. An attribute that is dropped
// still returns true, since the cursor is already behind it.
bool HtmlTokenizer::readAttribute(HtmlToken& token) {
    HtmlAttribute attribute;
    const qsizetype nameStart = position_;
    ++position_;  // the first character belongs to the name, even a "="
    while (!atEnd() && !html_tokens::isBlank(html_[position_]) && html_[position_] != u'/' &&
           html_[position_] != u'>' && html_[position_] != u'=') {
        ++position_;
    }
    attribute.name = html_.mid(nameStart, position_ - nameStart).toString().toLower();
    while (!atEnd() && html_tokens::isBlank(html_[position_]))
        ++position_;
    if (!atEnd() && html_[position_] == u'=') {
        ++position_;
        while (!atEnd() && html_tokens::isBlank(html_[position_]))
            ++position_;
        if (atEnd())
            return false;
        const QChar first = html_[position_];
        qsizetype valueStart = position_;
        qsizetype valueEnd = 0;
        if (first == u'"' || first == u'\'') {
            // Only the same quote ends the value, so a ">" or the other quote inside it is plain
            // text.
            valueEnd = html_.indexOf(first, position_ + 1);
            if (valueEnd < 0)
                return false;
            attribute.quote = first;
            ++valueStart;
            position_ = valueEnd + 1;
        } else {
            // A "/" belongs to an unquoted value: "<a href=x/>" has the value "x/" and is not
            // self-closing.
            while (!atEnd() && !html_tokens::isBlank(html_[position_]) && html_[position_] != u'>')
                ++position_;
            valueEnd = position_;
        }
        // Decoding comes after the value's end is found, so an encoded quote cannot end it early.
        attribute.value = decodeReferences(html_.mid(valueStart, valueEnd - valueStart));
    }
    // The first of two attributes of the same name counts, as in a browser. No element a
    // text may keep has more than a few; the rest are read and dropped.
    if (token.attributes.size() >= kMaxAttributes)
        return true;
    for (const HtmlAttribute& earlier : token.attributes) {
        if (earlier.name == attribute.name)
            return true;
    }
    token.attributes.append(std::move(attribute));
    return true;
}

bool HtmlTokenizer::skipBlanksAndSlashes() {
    bool slash = false;
    while (!atEnd() && (html_tokens::isBlank(html_[position_]) || html_[position_] == u'/')) {
        slash = html_[position_] == u'/';
        ++position_;
    }
    return slash;
}

// A "=" does not end a tag name, unlike an attribute name: "<a=b>" is an element called "a=b".
QStringView HtmlTokenizer::readName() {
    const qsizetype start = position_;
    while (!atEnd() && !html_tokens::isBlank(html_[position_]) && html_[position_] != u'/' &&
           html_[position_] != u'>') {
        ++position_;
    }
    return html_.mid(start, position_ - start);
}
