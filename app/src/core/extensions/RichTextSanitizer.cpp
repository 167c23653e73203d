#include "core/extensions/RichTextSanitizer.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <initializer_list>

#include "core/extensions/HtmlTokenizer.h"

// Named, so that sources compiled together with this one do not meet its helpers.
namespace safe_html {

using Names = std::initializer_list<QStringView>;

bool isOneOf(QStringView name, Names names) {
    for (QStringView entry : names) {
        if (name == entry)
            return true;
    }
    return false;
}

// Elements kept with their structure; br, hr and img are the only empty ones.
const Names kContainers = {
    u"p",     u"div",        u"span",   u"h1",    u"h2",    u"h3", u"h4",     u"h5",  u"h6",
    u"b",     u"strong",     u"i",      u"em",    u"u",     u"s",  u"strike", u"del", u"ins",
    u"sub",   u"sup",        u"small",  u"big",   u"cite",  u"q",  u"code",   u"tt",  u"pre",
    u"font",  u"blockquote", u"center", u"ol",    u"ul",    u"li", u"dl",     u"dt",  u"dd",
    u"table", u"caption",    u"thead",  u"tbody", u"tfoot", u"tr", u"td",     u"th"};
const Names kEmptyElements = {u"br", u"hr", u"img"};
const Names kHeadings = {u"h1", u"h2", u"h3", u"h4", u"h5", u"h6"};
// Starting one of these ends an open paragraph, as in a browser.
const Names kEndParagraph = {u"p",  u"div", u"h1",     u"h2",        u"h3", u"h4",
                             u"h5", u"h6",  u"ul",     u"ol",        u"dl", u"table",
                             u"hr", u"pre", u"center", u"blockquote"};
const Names kTableScope = {u"table", u"td", u"th", u"caption"};

// The program's own pictures: they are drawn from inside the program and fetch nothing.
const Names kOwnImageSources = {u"image://asset/", u"image://icon/", u"qrc:/"};

const Names kStyleProperties = {u"color",          u"background-color",
                                u"font-family",    u"font-size",
                                u"font-style",     u"font-weight",
                                u"text-align",     u"text-decoration",
                                u"text-indent",    u"vertical-align",
                                u"direction",      u"line-height",
                                u"letter-spacing", u"word-spacing",
                                u"white-space",    u"margin",
                                u"margin-top",     u"margin-bottom",
                                u"margin-left",    u"margin-right",
                                u"padding",        u"padding-top",
                                u"padding-bottom", u"padding-left",
                                u"padding-right",  u"width",
                                u"height"};

bool matches(const QRegularExpression& pattern, const QString& value) {
    return pattern.match(value).hasMatch();
}

bool isStyleWord(QStringView word) {
    static const QRegularExpression pattern(
        QStringLiteral("^(#[0-9A-Fa-f]{3,8}|-?\\d{1,3}(\\.\\d{1,3})?(px|pt|em|ex|%)?"
                       "|[A-Za-z][A-Za-z0-9-]{0,31})$"));
    return pattern.match(word).hasMatch();
}

bool isRgbColour(QStringView colour) {
    static const QRegularExpression pattern(
        QStringLiteral("^rgba?\\(\\s*\\d{1,3}%?\\s*(,\\s*[0-9.]{1,5}%?\\s*){2,3}\\)$"));
    return pattern.match(colour).hasMatch();
}

bool isFontName(QStringView name) {
    static const QRegularExpression pattern(QStringLiteral("^[\\p{L}\\p{N} _-]{1,40}$"));
    return pattern.match(name).hasMatch();
}

// A style value made of numbers with a unit, words, colours and quoted font names, separated
// by blanks or commas: nothing that can name an address (no url(), no escapes, no comments).
bool isPlainStyleValue(QStringView value) {
    if (value.isEmpty() || value.size() > 200)
        return false;
    qsizetype at = 0;
    while (at < value.size()) {
        if (value[at].isSpace() || value[at] == u',') {
            ++at;
            continue;
        }
        qsizetype end = at;
        bool valid = false;
        if (value[at] == u'\'' || value[at] == u'"') {
            end = value.indexOf(value[at], at + 1);
            valid = end > at && isFontName(value.sliced(at + 1, end - at - 1));
            ++end;
        } else if (value.sliced(at).startsWith(u"rgb", Qt::CaseInsensitive)) {
            end = value.indexOf(u')', at) + 1;
            valid = end > at && isRgbColour(value.sliced(at, end - at));
        } else {
            while (end < value.size() && !value[end].isSpace() && value[end] != u',')
                ++end;
            valid = isStyleWord(value.sliced(at, end - at));
        }
        if (!valid)
            return false;
        at = end;
    }
    return true;
}

// The declarations of an inline style that may stay, in their order; "" when none may.
QString plainStyle(const QString& style) {
    QStringList kept;
    for (const QString& declaration : style.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype colon = declaration.indexOf(u':');
        if (colon < 0)
            continue;
        const QString name = declaration.first(colon).trimmed().toLower();
        const QString value = declaration.mid(colon + 1).trimmed();
        if (isOneOf(name, kStyleProperties) && isPlainStyleValue(value))
            kept.append(name + u':' + value);
    }
    if (kept.isEmpty())
        return {};
    return kept.join(u';') + (style.trimmed().endsWith(u';') ? QStringLiteral(";") : QString());
}

bool isOwnImage(const QString& source) {
    for (const QChar c : source) {
        if (c.isSpace() || c.category() == QChar::Other_Control || c == u'\\')
            return false;
    }
    for (QStringView prefix : kOwnImageSources) {
        if (source.startsWith(prefix))
            return true;
    }
    return false;
}

bool isValueOf(const QString& value, Names keywords) {
    return isOneOf(value.toLower(), keywords);
}

// The attribute's value as it may be written back, or a null string when it is dropped.
QString allowedValue(QStringView element, const HtmlAttribute& attribute) {
    static const QRegularExpression language(QStringLiteral("^[A-Za-z0-9-]{1,16}$"));
    static const QRegularExpression className(QStringLiteral("^[A-Za-z0-9_ -]{1,64}$"));
    static const QRegularExpression length(QStringLiteral("^\\d{1,4}%?$"));
    static const QRegularExpression count(QStringLiteral("^\\d{1,3}$"));
    static const QRegularExpression colour(QStringLiteral("^(#[0-9A-Fa-f]{3,8}|[A-Za-z]{1,20})$"));
    static const QRegularExpression fontSize(QStringLiteral("^[+-]?[1-7]$"));
    static const QRegularExpression fontFace(QStringLiteral("^[\\p{L}\\p{N} ,_'-]{1,64}$"));
    const QString& value = attribute.value;
    const QString& name = attribute.name;
    bool kept = false;
    if (name == u"style")
        return plainStyle(value);
    if (name == u"src")
        kept = element == u"img" && isOwnImage(value);
    else if (name == u"dir")
        kept = isValueOf(value, {u"ltr", u"rtl", u"auto"});
    else if (name == u"align")
        kept = isValueOf(value, {u"left", u"right", u"center", u"justify"});
    else if (name == u"valign")
        kept = isValueOf(value, {u"top", u"middle", u"bottom", u"baseline"});
    else if (name == u"type")
        kept = isOneOf(value, {u"1", u"a", u"A", u"i", u"I", u"disc", u"circle", u"square"});
    else if (name == u"lang")
        kept = matches(language, value);
    else if (name == u"class")
        kept = matches(className, value);
    else if (isOneOf(name, {u"width", u"height"}))
        kept = matches(length, value);
    else if (isOneOf(name,
                     {u"colspan", u"rowspan", u"border", u"cellspacing", u"cellpadding", u"start"}))
        kept = matches(count, value);
    else if (isOneOf(name, {u"color", u"bgcolor"}))
        kept = matches(colour, value);
    else if (name == u"size")
        kept = element == u"font" && matches(fontSize, value);
    else if (name == u"face")
        kept = element == u"font" && matches(fontFace, value);
    return kept ? value : QString();
}

QString escapedValue(const QString& value, QChar quote) {
    QString escaped;
    escaped.reserve(value.size());
    for (const QChar c : value) {
        if (c == u'&')
            escaped += QStringLiteral("&amp;");
        else if (c == u'<')
            escaped += QStringLiteral("&lt;");
        else if (c == u'>')
            escaped += QStringLiteral("&gt;");
        else if (c == quote)
            escaped += quote == u'"' ? QStringLiteral("&quot;") : QStringLiteral("&#39;");
        else
            escaped += c;
    }
    return escaped;
}

// The allowed part of a start tag, written back; a null string when the element goes.
QString startTag(const HtmlToken& token) {
    QString tag = u'<' + token.name;
    bool hasSource = false;
    for (const HtmlAttribute& attribute : token.attributes) {
        const QString value = allowedValue(token.name, attribute);
        if (value.isNull() || value.isEmpty())
            continue;
        hasSource = hasSource || attribute.name == u"src";
        const QChar quote = attribute.quote == u'\'' ? u'\'' : u'"';
        tag += u' ' + attribute.name + u'=' + quote + escapedValue(value, quote) + quote;
    }
    if (token.name == u"img" && !hasSource)
        return {};
    const bool selfClosing = token.selfClosing && isOneOf(token.name, kEmptyElements);
    return tag + (selfClosing ? QStringLiteral("/>") : QStringLiteral(">"));
}

// Writes the kept markup and text, keeping track of the open elements. Elements opened
// beyond the depth limit are only remembered (`deeper_`), so that their end tags close
// nothing that is still open; only the innermost of them are looked at, so that a text of
// many unclosed elements takes no longer than a short one per element.
class SafeHtmlWriter {
public:
    static constexpr qsizetype kDeeperLookedAt = 64;

    bool full() const { return full_; }

    void text(QStringView text) {
        // Only "<" needs writing as a reference: a renderer turns references in text into
        // characters, never into markup.
        for (qsizetype at = 0; at < text.size(); ++at) {
            const QChar c = text[at];
            const qsizetype needed = c == u'<' ? 4 : (c.isHighSurrogate() ? 2 : 1);
            if (!fits(needed))
                return;
            if (c == u'<')
                out_ += QStringLiteral("&lt;");
            else
                out_ += c;
        }
    }

    void start(const HtmlToken& token) {
        const bool empty = isOneOf(token.name, kEmptyElements);
        if (!empty && !isOneOf(token.name, kContainers))
            return;
        closeImplied(token.name);
        if (!empty && (!deeper_.isEmpty() ||
                       open_.size() + levelsNeeded(token.name) > RichTextSanitizer::kMaxDepth)) {
            deeper_.append(token.name);
            return;
        }
        const QString tag = startTag(token);
        if (tag.isEmpty() || !fits(tag.size() + (empty ? 0 : endTagSize(token.name))))
            return;
        out_ += tag;
        if (!empty) {
            open_.append(token.name);
            closingSize_ += endTagSize(token.name);
        }
    }

    void end(const QString& name) {
        if (!isOneOf(name, kContainers))
            return;
        const qsizetype deeper = deeperIndexOf({name}, {});
        if (deeper >= 0)
            deeper_.resize(deeper);
        if (deeper != kNotFound)  // found, or too far in to tell: nothing open is closed
            return;
        if (const qsizetype open = open_.lastIndexOf(name); open >= 0)
            closeFrom(open);
    }

    QString finish() {
        closeFrom(0);
        return std::move(out_);
    }

private:
    static qsizetype endTagSize(const QString& name) { return name.size() + 3; }

    // The levels an element takes before text inside it is shown: a table's text is in its
    // cells, a list's in its items. One that would not fit is left out whole, so that its
    // text lands in an element that shows it.
    static qsizetype levelsNeeded(QStringView name) {
        if (name == u"table")
            return 3;
        if (isOneOf(name, {u"thead", u"tbody", u"tfoot", u"tr", u"ol", u"ul", u"dl"}))
            return 2;
        return 1;
    }

    // Whether that many more characters fit, with the end tags still to come.
    bool fits(qsizetype characters) {
        if (out_.size() + characters + closingSize_ > RichTextSanitizer::kMaxLength)
            full_ = true;
        return !full_;
    }

    // Closes the open elements from `index` on, innermost first.
    void closeFrom(qsizetype index) {
        while (open_.size() > index) {
            const QString name = open_.takeLast();
            out_ += QStringLiteral("</") + name + u'>';
            closingSize_ -= endTagSize(name);
        }
        deeper_.clear();
    }

    // The end tags a browser implies before this start tag: a paragraph ends at a block, a
    // list item at the next item, a cell at the next cell, a row at the next row.
    void closeImplied(QStringView name) {
        if (isOneOf(name, kEndParagraph))
            closeOpen({u"p"}, kTableScope);
        if (isOneOf(name, kHeadings))
            closeOpen(kHeadings, kContainers);
        if (name == u"li")
            closeOpen({u"li"}, {u"ol", u"ul", u"table", u"td", u"th", u"caption"});
        else if (name == u"dt" || name == u"dd")
            closeOpen({u"dt", u"dd"}, {u"dl", u"table", u"td", u"th", u"caption"});
        else if (name == u"td" || name == u"th")
            closeOpen({u"td", u"th"}, {u"tr", u"table"});
        else if (name == u"tr")
            closeOpen({u"tr"}, {u"table", u"thead", u"tbody", u"tfoot"});
        else if (isOneOf(name, {u"thead", u"tbody", u"tfoot"}))
            closeOpen({u"thead", u"tbody", u"tfoot"}, {u"table"});
    }

    // Closes the innermost open element named in `targets`, with everything inside it,
    // unless an element named in `boundaries` comes first.
    void closeOpen(Names targets, Names boundaries) {
        const qsizetype deeper = deeperIndexOf(targets, boundaries);
        if (deeper >= 0) {
            deeper_.resize(deeper);
            return;
        }
        if (deeper == kBlocked)
            return;
        for (qsizetype at = open_.size() - 1; at >= 0; --at) {
            if (isOneOf(open_[at], targets)) {
                closeFrom(at);
                return;
            }
            if (isOneOf(open_[at], boundaries))
                return;
        }
    }

    static constexpr qsizetype kNotFound = -1;
    static constexpr qsizetype kBlocked = -2;

    // The innermost of the elements beyond the depth limit named in `targets`, kBlocked when
    // one named in `boundaries` (or one not looked at) comes first.
    qsizetype deeperIndexOf(Names targets, Names boundaries) const {
        const qsizetype last = std::max<qsizetype>(0, deeper_.size() - kDeeperLookedAt);
        for (qsizetype at = deeper_.size() - 1; at >= last; --at) {
            if (isOneOf(deeper_[at], targets))
                return at;
            if (isOneOf(deeper_[at], boundaries))
                return kBlocked;
        }
        return last > 0 ? kBlocked : kNotFound;
    }

    QString out_;
    QStringList open_;
    QStringList deeper_;
    qsizetype closingSize_ = 0;
    bool full_ = false;
};

}  // namespace safe_html

QString RichTextSanitizer::sanitize(QStringView html) {
    safe_html::SafeHtmlWriter writer;
    HtmlTokenizer tokens(html);
    while (!tokens.atEnd() && !writer.full()) {
        const HtmlToken token = tokens.next();
        switch (token.kind) {
            case HtmlToken::Kind::text:
                writer.text(token.text);
                break;
            case HtmlToken::Kind::startTag:
                writer.start(token);
                break;
            case HtmlToken::Kind::endTag:
                writer.end(token.name);
                break;
            case HtmlToken::Kind::rawText:
            case HtmlToken::Kind::skipped:
                break;
        }
    }
    return writer.finish();
}
