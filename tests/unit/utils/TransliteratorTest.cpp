#include <gtest/gtest.h>

#include <QString>
#include <random>
#include <string>

#include "utils/Transliterator.h"

namespace transliterator_test {

namespace {

struct Case {
    const char16_t* cyrillic;
    const char16_t* latin;
};

std::string convert(const QString& text) {
    return Transliterator::instance().convertCyrlToLatin(text).toStdString();
}

}  // namespace

TEST(Transliterator, ConvertsWordsByPositionCaseAndNeighbours) {
    const Case cases[] = {
        {u"", u""},
        {u"Ер", u"Yer"},
        {u"ЕР", u"YER"},
        {u"ер", u"yer"},
        {u"ел", u"yel"},
        {u"келди", u"keldi"},
        {u"не-не", u"ne-ne"},
        {u"Не-Не", u"Ne-Ne"},
        {u"Ташкент", u"Tashkent"},
        {u"Елка", u"Yelka"},
        {u"ЕЛКА", u"YELKA"},
        {u"Алексеев", u"Alekseyev"},
        {u"АЛЕКСЕЕВ", u"ALEKSEYEV"},
        {u"Цирк", u"Sirk"},
        {u"ЦЕНТР", u"SENTR"},
        {u"концерт", u"konsert"},
        {u"пицца", u"pitssa"},
        {u"Шаҳар", u"Shahar"},
        {u"ШАҲАР", u"SHAHAR"},
        {u"Юлдуз", u"Yulduz"},
        {u"ЮЛДУЗ", u"YULDUZ"},
        {u"Ёшлик", u"Yoshlik"},
        {u"ЁШЛИК", u"YOSHLIK"},
        {u"Асҳоб", u"As\u02BChob"},
        {u"маъно", u"ma\u02BCno"},
        {u"мўъжиза", u"mo\u02BBjiza"},
        {u"ҒЪ", u"G\u02BB"},
        // Ч reads "Ch", all capitals next to a capital; ч reads "ch".
        {u"чой", u"choy"},
        {u"Чой", u"Choy"},
        {u"ЧОЙ", u"CHOY"},
        {u"ТЧ", u"TCH"},
        {u"аЧ", u"aCh"},
        {u"ич", u"ich"},
        // сҳ/СҲ keep s and h apart; ъ after ғ or ў (either case) is dropped.
        {u"асҲоб", u"as\u02BCHob"},
        {u"СҲ", u"S\u02BCH"},
        {u"оғъ", u"og\u02BB"},
        {u"ҒЪб", u"G\u02BBb"},
        {u"Ўъ", u"O\u02BB"},
        {u"ўЪ", u"o\u02BB"},
        {u"сентябрь", u"sentyabr"},
        {u"Я, мен", u"YA, men"},
        {u"Е", u"YE"},
        {u"Уй Е", u"Uy YE"},
        // Capital Е after a vowel: "Ye" before a small letter, "YE" before a capital.
        {u"аЕр", u"aYer"},
        {u"АЕР", u"AYER"},
        // The comma counts as a vowel letter: е after it is word-initial, ц after it reads "s".
        {u"мен,ер", u"men,yer"},
        {u"а,ц", u"a,s"},
        // Ё/ё are outside the letter range, so ц after ё reads "s".
        {u"ёц", u"yos"},
        // After the spelled-out "EYEV" a capital Е starts a new syllable.
        {u"ЕЕВЕР", u"EYEVYER"},
        {u"ЕЕЕВ, еев", u"YEEYEV, eyev"},
        {u"е-е Е-Е", u"ye-e Ye-E"},
        // A capital Й before е gives "Ye", which a following capital raises.
        {u"ЙеК", u"YEK"},
        // Unknown letters of the Cyrillic block, digits and Latin are copied.
        {u"ӣ 42 ok", u"ӣ 42 ok"},
    };
    for (const Case& c : cases) {
        const QString input = QString::fromUtf16(c.cyrillic);
        EXPECT_EQ(convert(input), QString::fromUtf16(c.latin).toStdString());
    }
}

TEST(Transliterator, KeepsMarkupByteForByte) {
    const QString html = QStringLiteral(
        u"<p dir=\"ltr\" lang=\"uz\"><span style=\"color:#00A652\">Ер</span> "
        u"<b class=\"Title-2\">ЦЕНТР</b><br/><img src=\"a.png\" width=\"120\"/></p>");
    EXPECT_EQ(convert(html),
              QStringLiteral(u"<p dir=\"ltr\" lang=\"uz\"><span style=\"color:#00A652\">Yer</span> "
                             u"<b class=\"Title-2\">SENTR</b><br/><img src=\"a.png\" "
                             u"width=\"120\"/></p>")
                  .toStdString());
}

TEST(Transliterator, AsciiWithoutCapitalYPassesUnchanged) {
    // Any ASCII text is copied; only "Ye" before a capital or at the very end is raised to
    // "YE", so texts without a capital Y must come back as they went in.
    const QString pieces[] = {QStringLiteral("<span style=\"color:#00A652\">"),
                              QStringLiteral("</span>"),
                              QStringLiteral("<a href=\"https://x.uz/?q=1&b=2\">"),
                              QStringLiteral("&nbsp;"),
                              QStringLiteral("2024-05-01"),
                              QStringLiteral("Hello, World!")};
    std::mt19937 random(7);
    for (int round = 0; round < 500; ++round) {
        QString text;
        const int parts = static_cast<int>(random() % 12);
        for (int p = 0; p < parts; ++p) {
            if (random() % 2 == 0) {
                text += pieces[random() % std::size(pieces)];
            } else {
                char c = static_cast<char>(' ' + random() % 95);
                text += QLatin1Char(c == 'Y' ? 'y' : c);
            }
        }
        ASSERT_EQ(convert(text), text.toStdString());
    }
}

}  // namespace transliterator_test
