/*
 * Checks that sanitised markup asks for no outside resource, keeps the formatting that pages use,
 * and stays within limits of depth, length and time. Expected strings are compared first; a
 * recording document then lays out the result and shows which resources Qt would have asked for.
 * The tests on huge input measure nesting with the project's own tokenizer, and several checks
 * sanitise a result a second time to see that it no longer changes.
 */
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QTextDocument>

#include "core/extensions/HtmlTokenizer.h"
#include "core/extensions/RichTextSanitizer.h"

namespace rich_text_sanitizer_test {

namespace {

// A document that records every resource (image, style sheet) its layout asks for instead
// of reading it, as a Text item's document would read files and fetch addresses.
class RecordingDocument : public QTextDocument {
public:
    // Filled by loadResource, in the order of the requests; it stays empty for markup that refers
    // to nothing.
    QList<QUrl> requested;

    // Parsed and laid out as a Text item does before drawing it.
    void show(const QString& html) {
        setHtml(html);
        // Asking for the size makes the layout run to its end. Parsing alone would not bring out
        // the requests that come up during layout.
        documentLayout()->documentSize();
    }

protected:
    // The empty result tells the document that there is no such resource, so the test opens no
    // file and no connection.
    QVariant loadResource(int, const QUrl& name) override {
        requested.append(name);
        return {};
    }
};

// The deepest nesting of elements in sanitised markup (which has an end tag for every
// element it opens).
int nestingDepth(const QString& html) {
    HtmlTokenizer tokens(html);
    // Start tags add one and end tags take one away: "<div><p>a</p></div>" runs 1, 2, 1, 0 and
    // gives 2.
    int depth = 0;
    int deepest = 0;
    while (!tokens.atEnd()) {
        const HtmlToken token = tokens.next();
        // These elements have no end tag, so counting them would leave the depth above 0 at the
        // end.
        const bool empty = token.name == "br" || token.name == "hr" || token.name == "img";
        if (token.kind == HtmlToken::Kind::startTag && !empty)
            deepest = std::max(deepest, ++depth);
        else if (token.kind == HtmlToken::Kind::endTag)
            --depth;
    }
    EXPECT_EQ(depth, 0) << "every element is closed";
    return deepest;
}

// One row of the tables below; what names the row when a check fails.
struct Case {
    const char* what;
    QString html;
    // In the table of removals an empty string means that nothing is left. In the table of kept
    // markup it means that the output equals the input.
    QString sanitised;
};

}  // namespace

TEST(RichTextSanitizer, RemovesEverythingThatWouldFetchOrReadSomething) {
    // What happens to the content depends on the element: text inside a link or an object stays,
    // while that of script, style and iframe goes with the tag. In a style attribute only the
    // declaration with the address is dropped and its neighbours stay; u\72l counts as url, since
    // hexadecimal 72 is the letter r. In "<scr<script>ipt>" the tag runs up to the first ">", so
    // "ipt>alert(1)" is left as plain text.
    const Case cases[] = {
        {"remote image", "<p>a<img src=\"http://203.0.113.7/x.png\">b</p>", "<p>ab</p>"},
        {"file image", "<img src=\"file:///etc/passwd\">", ""},
        {"upper case", "<IMG SRC=\"FILE:///etc/passwd\">", ""},
        {"unquoted", "<img src=file:///etc/passwd>", ""},
        {"single quotes and blanks", "<img  src = 'file:///etc/passwd' >", ""},
        {"entity-encoded scheme", "<img src=\"&#102;ile:///etc/passwd\">", ""},
        {"hex-encoded scheme", "<img src=\"&#x66;&#x69;le:///etc/passwd\">", ""},
        {"slash instead of a blank", "<img/src=\"file:///etc/passwd\">", ""},
        {"no scheme", "<img src=\"/etc/passwd\">", ""},
        {"endless device", "<p>z</p><img src=\"file:///dev/zero\">", "<p>z</p>"},
        {"data address", "<img src=\"data:image/png;base64,iVBORw0KGgo=\">", ""},
        {"the network image provider", "<img src=\"image://appimage/aHR0cDovL3gv\">", ""},
        {"image source with a blank", "<img src=\" image://asset/logo.png\">", ""},
        {"style url", "<p style=\"background-image:url(http://x/y.png);color:red\">t</p>",
         "<p style=\"color:red\">t</p>"},
        {"style url among fonts",
         "<span style='font-family:MeQuran;background:url(\"file:///etc/passwd\")'>t</span>",
         "<span style='font-family:MeQuran'>t</span>"},
        {"style escape", "<p style=\"color:red;background:u\\72l(http://x)\">t</p>",
         "<p style=\"color:red\">t</p>"},
        {"background attribute",
         "<table background=\"http://x/y.png\" border=\"1\"><tr><td>c</td></tr></table>",
         "<table border=\"1\"><tr><td>c</td></tr></table>"},
        {"link", "<a href=\"http://x/\">link</a> <a href=\"file:///etc\">too</a>", "link too"},
        {"style sheet link", "<link rel=\"stylesheet\" type=\"text/css\" href=\"file:///etc\">t",
         "t"},
        {"style sheet", "<style>@import url(http://x/a.css); p{color:red}</style>t", "t"},
        {"script", "a<script>document.write('<img src=http://x>')</script>b", "ab"},
        {"script in its name", "<scr<script>ipt>alert(1)</script>", "ipt>alert(1)"},
        {"comment", "a<!-- <img src=http://x> -->b<!-->c", "abc"},
        {"CDATA", "a<![CDATA[<img src=\"http://x\">]]>b", "ab"},
        {"tag cut off by the end", "a<img src=\"http://x/", "a"},
        {"event handler", "<p onclick=\"x()\" class=\"note\">t</p>", "<p class=\"note\">t</p>"},
        {"frame", "<iframe src=\"http://x/\">f</iframe>g", "g"},
        {"object", "<object data=\"file:///etc/passwd\">o</object>", "o"},
    };
    for (const Case& c : cases) {
        const QString sanitised = RichTextSanitizer::sanitize(c.html);
        EXPECT_EQ(sanitised, c.sanitised) << c.what;
        RecordingDocument document;
        // A second check that does not rely on the expected string: Qt's own parser reads the
        // result and must find nothing to request.
        document.show(sanitised);
        EXPECT_TRUE(document.requested.isEmpty())
            << c.what << ": " << document.requested.first().toString().toStdString();
        // Sanitising twice must equal sanitising once; a second pass that escaped "&lt;" again,
        // for example, would show here.
        EXPECT_EQ(RichTextSanitizer::sanitize(sanitised), sanitised) << c.what << " (again)";
    }

    // The check itself: unsanitised, the document asks for what the markup names.
    RecordingDocument unsanitised;
    unsanitised.show("<img src=\"file:///etc/passwd\"><p style=\"background-image:url(x.png)\">");
    EXPECT_TRUE(unsanitised.requested.contains(QUrl("file:///etc/passwd")));
    EXPECT_TRUE(unsanitised.requested.contains(QUrl("x.png")));
}

TEST(RichTextSanitizer, KeepsWhatBookPagesAndCataloguesShow) {
    // Accepted markup comes back as written, with its quotes and character references. Missing end
    // tags are filled in by what follows: a new p, or a ul, closes an open p, a new li closes the
    // previous li, and the end of the table closes its open cell and row. End tags that match
    // nothing are dropped.
    const Case cases[] = {
        {"a page with an Arabic passage",
         "<h2>Birinchi bob</h2><p style=\"text-align:center\"><span dir='rtl' lang='ar' "
         "style='font-family:MeQuran'>\u0628\u0650\u0633\u0652\u0645\u0650</span></p>"
         "<p>Matn<sup>1</sup> <b>qalin</b> <i>qiya</i> <u>chiziq</u> H<sub>2</sub>O<br/>keyin</p>",
         ""},
        {"a table",
         "<table border=\"1\" cellpadding=\"4\"><tr><th>a</th><td colspan=\"2\" "
         "align=\"right\">b</td></tr></table>",
         ""},
        {"lists and quotes",
         "<ol><li>bir</li><li>ikki</li></ol><ul><li>x</li></ul>"
         "<blockquote><p>iqtibos</p></blockquote><div align=\"justify\">d</div>",
         ""},
        {"references", "<p>&laquo;Kitob&raquo; &amp; &#1179;&#x49B; &nbsp;&lt;b&gt;</p>", ""},
        {"font", "<font color=\"#00A652\" size=\"+1\" face=\"Inter\">f</font>", ""},
        {"styles", "<p style=\"color:rgb(0, 166, 82);font-size:18px;font-weight:bold;\">s</p>", ""},
        {"a quoted font name", "<span style='font-family:\"Me Quran\", serif'>q</span>", ""},
        {"own pictures",
         "<img src=\"image://asset/logo.png\" width=\"20\"><img "
         "src=\"image://icon/book.svg\"><img src=\"qrc:/assets/images/a.png\">",
         ""},
        {"text with a lone less-than sign", "1 < 2 & 3 > 0", "1 &lt; 2 & 3 > 0"},
        {"upper-case tags", "<P ALIGN=center>t</P>", "<p align=\"center\">t</p>"},
        {"missing end tags", "<p>a<p>b<ul><li>c<li>d</ul><table><tr><td>e<td>f<tr><td>g</table>",
         "<p>a</p><p>b</p><ul><li>c</li><li>d</li></ul><table><tr><td>e</td><td>f</td></tr><tr>"
         "<td>g</td></tr></table>"},
        {"stray end tags", "</b>a</p></div>b", "ab"},
        {"the catalogue's contents", "<ol><li>Muqaddima</li><li>Xotima</li></ol>", ""},
    };
    for (const Case& c : cases) {
        // An empty third column stands for "unchanged", which saves writing long markup twice.
        const QString expected = c.sanitised.isEmpty() ? c.html : c.sanitised;
        EXPECT_EQ(RichTextSanitizer::sanitize(c.html), expected) << c.what;
    }
}

// 3,000 nested tables overflowed the stack of the text layout. They keep their text and
// at most kMaxDepth levels of structure; the layout then finishes.
TEST(RichTextSanitizer, BoundsTheNesting) {
    QString html;
    // Each level opens three elements, 9,000 in all, and leaves its number as text, so the loss of
    // an outer or inner level can be noticed.
    for (int level = 0; level < 3000; ++level)
        html += QStringLiteral("<table><tr><td>%1").arg(level);
    html += QStringLiteral("deepest");
    for (int level = 0; level < 3000; ++level)
        html += QStringLiteral("</td></tr></table>");
    // Stands outside all the tables. It comes out whole only if the end tags of the dropped levels
    // are matched up correctly and do not close too much or too little.
    html += QStringLiteral("<p>after</p>");

    const QString sanitised = RichTextSanitizer::sanitize(html);
    EXPECT_LE(nestingDepth(sanitised), RichTextSanitizer::kMaxDepth);
    for (const char* text : {"0", "2999", "deepest"})
        EXPECT_TRUE(sanitised.contains(QLatin1String(text))) << text;
    EXPECT_TRUE(sanitised.endsWith("<p>after</p>")) << "the text after the tables is whole";
    RecordingDocument document;
    // Coming back from this call is part of the test, since the layout has to finish on the
    // reduced nesting.
    document.show(sanitised);
    const QString shown = document.toPlainText();
    for (const char* text : {"0", "2999", "deepest", "after"})
        EXPECT_TRUE(shown.contains(QLatin1String(text))) << text << " is laid out";

    // Unclosed elements of every kind nest no deeper either.
    for (const char* element : {"div", "blockquote", "ul", "span", "b"}) {
        QString open;
        for (int level = 0; level < 3000; ++level)
            open += QStringLiteral("<%1>x").arg(QLatin1String(element));
        // The input has no end tag at all, so the count in nestingDepth, which must return to 0,
        // also shows that the sanitizer closed what it kept.
        EXPECT_LE(nestingDepth(RichTextSanitizer::sanitize(open)), RichTextSanitizer::kMaxDepth)
            << element;
    }
}

// A huge text is cut between two tokens, with its open elements closed, within the limit; no
// text takes long.
TEST(RichTextSanitizer, BoundsTheSize) {
    QString html;
    // Grows the text to at least three times the limit, so that it certainly has to be cut.
    while (html.size() < 3 * RichTextSanitizer::kMaxLength)
        html += QStringLiteral("<p class=\"x\">Uzun matn &amp; yana <b>matn</b></p>");
    // A single run of text with no tag to cut at; the end tags of p and div still have to follow
    // it.
    const QString unclosed = QStringLiteral("<div><p>") + QString(3'000'000, QLatin1Char('a'));
    const QString hugeTag = QStringLiteral("<p>a</p><img src=\"") + QString(3'000'000, u'x');
    QString attributes = QStringLiteral("<p");
    for (int index = 0; index < 100'000; ++index)
        attributes += QStringLiteral(" a%1=1").arg(index);
    attributes += QStringLiteral(">x");
    // Each ampersand could begin a character reference, so code that searched ahead from every one
    // of them to the end of the value would need time that grows with the square of the length.
    const QString ampersands = "<p title=\"" + QString(1'000'000, u'&') + "\">y";
    const QString divisions = "<p><table><tr><td>" + QString("<div>").repeated(200'000) + "z";
    struct Huge {
        const char* what;
        QString text;
        // The exact depth expected in the output, not an upper bound.
        int depth;
        QString ending;
    };
    // A b inside a p gives depth 2 for the paragraphs. For the divisions, table, tr and td take
    // three levels and 13 of the 200,000 divs fill the rest of the 16; the p in front is closed by
    // the table, so the ending has no "</p>".
    for (const Huge& huge :
         {Huge{"many paragraphs", html, 2, "</p>"},
          Huge{"one long unclosed paragraph", unclosed, 2, "aaa</p></div>"},
          Huge{"a tag cut off by the end", hugeTag, 1, "<p>a</p>"},
          Huge{"many attributes", attributes, 1, "x</p>"},
          Huge{"many ampersands in a value", ampersands, 1, "y</p>"},
          Huge{"many unclosed divisions", divisions, 16, "</div></td></tr></table>"}}) {
        QElapsedTimer timer;
        timer.start();
        const QString sanitised = RichTextSanitizer::sanitize(huge.text);
        // Wide enough for a slow machine, yet work that grows with the square of such lengths
        // would go past it.
        EXPECT_LT(timer.elapsed(), 2000) << huge.what;
        // The end tags added after the cut count towards the limit as well.
        EXPECT_LE(sanitised.size(), RichTextSanitizer::kMaxLength) << huge.what;
        EXPECT_EQ(nestingDepth(sanitised), huge.depth) << huge.what;
        EXPECT_TRUE(sanitised.endsWith(huge.ending)) << huge.what;
        EXPECT_EQ(RichTextSanitizer::sanitize(sanitised), sanitised)
            << huge.what << ": cut at a tag boundary";
    }
}

}  // namespace rich_text_sanitizer_test
