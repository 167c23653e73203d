/*
 * Checks the conversion between Latin and Cyrillic Uzbek. Fixed word pairs pin down the rules, and
 * a slow reference made of ordered replacements is compared with the real converter on random
 * text, which reaches overlaps the word list misses. Further tests cover characters that must pass
 * unchanged and the way back to Latin.
 */
#include <gtest/gtest.h>

#include <QString>
#include <random>
#include <utility>
#include <vector>

#include "utils/Translate.h"

namespace translate_test {

namespace {

struct Case {
    const char16_t* input;
    const char16_t* expected;
};

// The conversion written the slow, obvious way: every step a replace-all over the whole text,
// in order. The real converter does it in one scan and must agree with this.
QString toCyrillicByPasses(QString text) {
    // Built once and reused, as the random test calls this function thousands of times. The order
    // of the list is the rule set: an earlier step uses up letters that a later one would
    // otherwise match.
    static const std::vector<std::pair<QString, QString>> steps = [] {
        std::vector<std::pair<QString, QString>> list;
        auto add = [&list](const char16_t* from, const char16_t* to) {
            list.emplace_back(QString::fromUtf16(from), QString::fromUtf16(to));
        };
        // Pairs come before the single h, or "sh" would end as "сҳ" instead of "ш".
        for (auto [from, to] : {std::pair{u"sh", u"ш"},
                                {u"yu", u"ю"},
                                {u"ya", u"я"},
                                {u"ch", u"ч"},
                                {u"Sh", u"Ш"},
                                {u"Yu", u"Ю"},
                                {u"Ya", u"Я"},
                                {u"Ch", u"Ч"},
                                {u"SH", u"Ш"},
                                {u"YU", u"Ю"},
                                {u"YA", u"Я"},
                                {u"CH", u"Ч"},
                                {u"h", u"ҳ"},
                                {u"H", u"Ҳ"}}) {
            add(from, to);
        }
        // These must run before the rows below, which turn a bare o into "о" and a leftover ' into
        // "ь". They also precede "yo", so "yo'l" becomes "йўл" and not "ёьл".
        for (const char16_t* o : {u"o'", u"O'", u"o\u02B9", u"O\u02B9", u"o\u2018", u"O\u2018",
                                  u"o\u02BB", u"O\u02BB", u"o`", u"O`"}) {
            add(o, o[0] == u'o' ? u"ў" : u"Ў");
        }
        for (const char16_t* g :
             {u"g'", u"G'", u"g\u2018", u"G\u2018", u"g`", u"G`", u"g\u02BB", u"G\u02BB"}) {
            add(g, g[0] == u'g' ? u"ғ" : u"Ғ");
        }
        add(u"q", u"қ");
        add(u"Q", u"Қ");
        // "Ye" and "Yo" stand before the single Y, O and E. There is no row for all capitals, so
        // "YER" is converted letter by letter to "ЙЭР", while "Yer" gives "Ер".
        const char16_t* rows[][4] = {
            {u"A", u"А", u"a", u"а"},   {u"B", u"Б", u"b", u"б"}, {u"V", u"В", u"v", u"в"},
            {u"G", u"Г", u"g", u"г"},   {u"D", u"Д", u"d", u"д"}, {u"Ye", u"Е", u"ye", u"е"},
            {u"Yo", u"Ё", u"yo", u"ё"}, {u"J", u"Ж", u"j", u"ж"}, {u"Z", u"З", u"z", u"з"},
            {u"I", u"И", u"i", u"и"},   {u"Y", u"Й", u"y", u"й"}, {u"K", u"К", u"k", u"к"},
            {u"L", u"Л", u"l", u"л"},   {u"M", u"М", u"m", u"м"}, {u"N", u"Н", u"n", u"н"},
            {u"O", u"О", u"o", u"о"},   {u"P", u"П", u"p", u"п"}, {u"R", u"Р", u"r", u"р"},
            {u"S", u"С", u"s", u"с"},   {u"T", u"Т", u"t", u"т"}, {u"U", u"У", u"u", u"у"},
            {u"F", u"Ф", u"f", u"ф"},   {u"X", u"Х", u"x", u"х"}, {u"'", u"Ь", u"'", u"ь"},
            {u"E", u"Э", u"e", u"э"},
        };
        for (const auto& row : rows) {
            add(row[0], row[1]);
            add(row[2], row[3]);
        }
        // Clean-up on the Cyrillic result. "YOZ" has become "ЙОЗ" by now and turns into "ЁЗ". The
        // order of case variants shows in "ЙЙйе": йе gives "ЙЙе", Йе gives "ЙЕ", ЙЕ gives "Е".
        // Last, both cases of the soft sign become a small ъ, which is how "ma'no" gets from
        // "маьно" to "маъно".
        for (auto [from, to] : {std::pair{u"йо", u"ё"},
                                {u"Йо", u"Ё"},
                                {u"ЙО", u"Ё"},
                                {u"йе", u"е"},
                                {u"Йе", u"Е"},
                                {u"ЙЕ", u"Е"},
                                {u"Ь", u"ъ"},
                                {u"ь", u"ъ"}}) {
            add(from, to);
        }
        return list;
    }();
    for (const auto& [from, to] : steps)
        text.replace(from, to);
    return text;
}

}  // namespace

TEST(Translate, ToCyrillicConvertsLatinWords) {
    const Case cases[] = {
        {u"", u""},
        {u"shahar", u"шаҳар"},
        {u"SHAHAR", u"ШАҲАР"},
        {u"Yulduz", u"Юлдуз"},
        {u"yoz", u"ёз"},
        {u"YOZ", u"ЁЗ"},
        {u"o'zbek", u"ўзбэк"},
        {u"Toshkent", u"Тошкэнт"},
        {u"Yer", u"Ер"},
        {u"YER", u"ЙЭР"},
        {u"ma'no", u"маъно"},
        {u"mashq", u"машқ"},
        {u"tsirk", u"тсирк"},
        {u"shch", u"шч"},
        // Every accepted apostrophe after o and g; ʹ only after o, ’ and ʼ after neither.
        {u"o' O\u02B9 o\u2018 O\u02BB o`", u"ў Ў ў Ў ў"},
        {u"g' G\u2018 g` G\u02BB", u"ғ Ғ ғ Ғ"},
        {u"g\u02B9 o\u2019 g\u02BC", u"г\u02B9 о\u2019 г\u02BC"},
        // The y of "yo'" stays alone: the o takes the apostrophe first.
        {u"yo'l", u"йўл"},
        // Cyrillic passes unchanged apart from ь/Ь and the merging of й/Й.
        {u"Ёшлик сентябрь ЙО", u"Ёшлик сентябръ Ё"},
        {u"ЙЙйе", u"Е"},
    };
    for (const Case& c : cases) {
        const QString input = QString::fromUtf16(c.input);
        EXPECT_EQ(Translate::toCyrillic(input).toStdString(),
                  QString::fromUtf16(c.expected).toStdString());
    }
}

// The fixed seed yields the same texts on every run, so a mismatch can be repeated. Lengths run
// from 0 to 9, which includes the empty text.
TEST(Translate, ToCyrillicAgreesWithOrderedReplacePasses) {
    // Letters whose rules overlap (digraphs, apostrophes, й/о/е merging) in random mixes.
    const QString alphabet =
        QString::fromUtf16(u"sScChHyYuUaAeEoOgGqQxw '\u02B9\u2018\u02BB`\u2019йЙоОеЕьЬ1-");
    std::mt19937 random(11);
    for (int round = 0; round < 20000; ++round) {
        QString text;
        const int length = static_cast<int>(random() % 10);
        for (int i = 0; i < length; ++i)
            text += alphabet[random() % alphabet.size()];
        // Fatal, so the first mismatch ends the test with its input shown.
        ASSERT_EQ(Translate::toCyrillic(text).toStdString(), toCyrillicByPasses(text).toStdString())
            << text.toStdString();
    }
}

TEST(Translate, ToCyrillicKeepsDigitsAndPunctuation) {
    // The apostrophe is left out because it is not kept: on its own it becomes ъ.
    const QString kept = QStringLiteral("0123456789 <>/=\"#:;.,!?()[]{}&%+-*_@\n\t");
    std::mt19937 random(3);
    for (int round = 0; round < 200; ++round) {
        QString text;
        for (int i = 0; i < 40; ++i)
            text += kept[random() % kept.size()];
        ASSERT_EQ(Translate::toCyrillic(text).toStdString(), text.toStdString());
    }
}

// Tag names are already Latin and must survive while the text between them is converted.
TEST(Translate, ToLatinUsesTheTransliterator) {
    EXPECT_EQ(Translate::toLatin(QStringLiteral(u"<i>Ташкент</i>")).toStdString(),
              "<i>Tashkent</i>");
}

}  // namespace translate_test
