#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringView>

// One attribute of a start tag: its name in lower case and its value with character
// references decoded; `quote` is the quote it was written in (none when unquoted).
struct HtmlAttribute {
    QString name;
    QString value;
    QChar quote;
};

// A piece of HTML as a browser's tokenizer sees it.
struct HtmlToken {
    enum class Kind {
        text,      // characters between tags, as written (references not decoded)
        startTag,  // <name attributes...>
        endTag,    // </name>
        rawText,   // the inside of script, style and the like, up to their end tag
        skipped,   // a comment, CDATA section, declaration, processing instruction, or a tag
                   // cut off by the end of the input
    };

    Kind kind = Kind::skipped;
    QStringView text;  // text and rawText: the characters
    QString name;      // tags: the name in lower case
    QList<HtmlAttribute> attributes;
    bool selfClosing = false;
};

// Splits HTML into tokens the way a browser does, so that what follows sees the tags a
// renderer would see: names end at a blank, "/" or ">" (so "<img/src=x>" is an img with a
// src), names are compared in lower case, attribute values may be quoted either way or
// unquoted, a "<" that starts no tag is text, comments end at "-->", and the content of
// script, style, title, textarea and the like is raw text up to its own end tag.
class HtmlTokenizer {
public:
    static constexpr qsizetype kMaxAttributes = 32;

    explicit HtmlTokenizer(QStringView html) : html_(html) {}

    bool atEnd() const { return position_ >= html_.size(); }
    // Where the next token starts.
    qsizetype position() const { return position_; }
    HtmlToken next();

    // The attribute value with its character references (&amp; &#38; &#x26; and the few
    // named ones HTML texts use) decoded; an unknown or malformed reference stays as written.
    static QString decodeReferences(QStringView value);

private:
    HtmlToken readText();
    HtmlToken readRawText();
    HtmlToken readMarkup();
    HtmlToken skipUntil(QStringView terminator, qsizetype from);
    HtmlToken readTag(bool endTag);
    bool readAttribute(HtmlToken& token);
    // Whether the last character skipped was a "/".
    bool skipBlanksAndSlashes();
    QStringView readName();

    QStringView html_;
    qsizetype position_ = 0;
    QString rawTextOf_;  // set after a start tag whose content is raw text
};
