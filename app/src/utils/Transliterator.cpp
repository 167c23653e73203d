#include "utils/Transliterator.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace {

// Code points of the letters the rules name. Many Cyrillic capitals look exactly like Latin ones,
// so the rules spell them as numbers.
constexpr char16_t kBlockFirst = 0x0400;
constexpr char16_t kBlockLast = 0x04FF;
constexpr char16_t kYeLower = 0x0435;             // е
constexpr char16_t kYeUpper = 0x0415;             // Е
constexpr char16_t kVeLower = 0x0432;             // в
constexpr char16_t kVeUpper = 0x0412;             // В
constexpr char16_t kTseLower = 0x0446;            // ц
constexpr char16_t kTseUpper = 0x0426;            // Ц
constexpr char16_t kEsLower = 0x0441;             // с
constexpr char16_t kEsUpper = 0x0421;             // С
constexpr char16_t kShaUpper = 0x0428;            // Ш
constexpr char16_t kYaUpper = 0x042F;             // Я
constexpr char16_t kCheUpper = 0x0427;            // Ч
constexpr char16_t kYuUpper = 0x042E;             // Ю
constexpr char16_t kYoUpper = 0x0401;             // Ё
constexpr char16_t kHardLower = 0x044A;           // ъ
constexpr char16_t kHardUpper = 0x042A;           // Ъ
constexpr char16_t kHaLower = 0x04B3;             // ҳ
constexpr char16_t kHaUpper = 0x04B2;             // Ҳ
constexpr char16_t kGheLower = 0x0493;            // ғ
constexpr char16_t kGheUpper = 0x0492;            // Ғ
constexpr char16_t kShortULower = 0x045E;         // ў
constexpr char16_t kShortUUpper = 0x040E;         // Ў
constexpr char16_t kQaLower = 0x049B;             // қ
constexpr char16_t kQaUpper = 0x049A;             // Қ
constexpr char16_t kModifierApostrophe = 0x02BC;  // ʼ

// The character classes. Each is a set of single characters; the comma belongs to the three
// Cyrillic ones, and the range А..я does not include Ё/ё.
constexpr bool inLetterPattern(char16_t c) {
    return (c >= 0x0410 && c <= 0x044F) || c == kHaUpper || c == kHaLower || c == kGheUpper ||
           c == kGheLower || c == kShortUUpper || c == kShortULower || c == kQaUpper ||
           c == kQaLower || c == u',';
}

constexpr bool inUpperPattern(char16_t c) {
    return (c >= 0x0410 && c <= 0x042F) || c == kHaUpper || c == kGheUpper || c == kShortUUpper ||
           c == kQaUpper || c == u',';
}

constexpr bool inVowelPattern(char16_t c) {
    switch (c) {
        case 0x0410:  // А
        case 0x0418:  // И
        case 0x041E:  // О
        case 0x0423:  // У
        case 0x040E:  // Ў
        case 0x042E:  // Ю
        case 0x042D:  // Э
        case 0x042F:  // Я
        case 0x0401:  // Ё
        case 0x0430:  // а
        case 0x0438:  // и
        case 0x043E:  // о
        case 0x0443:  // у
        case 0x045E:  // ў
        case 0x044E:  // ю
        case 0x044D:  // э
        case 0x044F:  // я
        case 0x0451:  // ё
        case u',':
            return true;
        default:
            return false;
    }
}

// Vowels after which ц keeps its "ts" sound.
constexpr bool isVowel(char16_t c) {
    switch (c) {
        case 0x0430:  // а
        case 0x0410:  // А
        case 0x0435:  // е
        case 0x0415:  // Е
        case 0x0451:  // ё
        case 0x0401:  // Ё
        case 0x0438:  // и
        case 0x0418:  // И
        case 0x044F:  // я
        case 0x042F:  // Я
        case 0x044E:  // ю
        case 0x042E:  // Ю
        case 0x043E:  // о
        case 0x041E:  // О
            return true;
        default:
            return false;
    }
}

constexpr bool inLatinUpperPattern(char16_t c) {
    return c >= u'A' && c <= u'Z';
}

// Upper-case form of a member of letterPattern.
constexpr char16_t upperOf(char16_t c) {
    if (c >= 0x0430 && c <= 0x044F)
        return c - 0x20;
    if (c == kShortULower)
        return kShortUUpper;
    if (c == kHaLower || c == kGheLower || c == kQaLower)
        return c - 1;
    return c;
}

// The letter before a capital Е decides between "E" and "Ye"/"YE".
constexpr bool isConsonantLetter(char16_t c) {
    return inLetterPattern(c) && !inVowelPattern(upperOf(c));
}

// A capital Ш, Я, Ч, Ю or Ё next to a capital is written all in capitals ("SH", not "Sh").
constexpr bool besideCapital(char16_t prev, char16_t next) {
    return inUpperPattern(next) || inUpperPattern(prev);
}

// "ЕЕВ" and "еев" (Алексеев) are spelled out in Latin before the letter rules run; the Latin
// letters are then copied through and count as non-letters for their neighbours. Neither
// sequence can overlap itself or the other, so one scan replaces every occurrence.
bool isDoubleYeVe(const char16_t* at, char16_t ye, char16_t ve) {
    return at[0] == ye && at[1] == ye && at[2] == ve;
}

QString spellDoubleYeVe(const QString& text) {
    const auto* in = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype n = text.size();
    qsizetype first = 0;
    while (first + 2 < n && !isDoubleYeVe(in + first, kYeUpper, kVeUpper) &&
           !isDoubleYeVe(in + first, kYeLower, kVeLower)) {
        ++first;
    }
    if (first + 2 >= n)
        return text;

    // Each three letters become four.
    QString spelled;
    spelled.resize(n + n / 3 + 1);
    auto* out = reinterpret_cast<char16_t*>(spelled.data());
    const char16_t* const begin = out;
    out = std::copy(in, in + first, out);
    for (qsizetype i = first; i < n; ++i) {
        if (i + 2 < n && isDoubleYeVe(in + i, kYeUpper, kVeUpper)) {
            out = std::copy_n(u"EYEV", 4, out);
            i += 2;
        } else if (i + 2 < n && isDoubleYeVe(in + i, kYeLower, kVeLower)) {
            out = std::copy_n(u"eyev", 4, out);
            i += 2;
        } else {
            *out++ = in[i];
        }
    }
    spelled.truncate(out - begin);
    return spelled;
}

// Appends Latin output into a buffer sized for the worst case, and turns "Ye" into "YE" when a
// Latin capital follows it or when it ends the text (a capital Е inside an all-capitals word).
class LatinWriter {
public:
    explicit LatinWriter(char16_t* begin) : begin_(begin), end_(begin) {}

    void put(char16_t c) {
        raiseYeBefore(c);
        *end_++ = c;
    }
    void put(char16_t first, char16_t second) {
        raiseYeBefore(first);
        end_[0] = first;
        end_[1] = second;
        end_ += 2;
    }
    qsizetype finish() {
        if (endsWithYe())
            end_[-1] = u'E';
        return end_ - begin_;
    }

private:
    void raiseYeBefore(char16_t following) {
        if (inLatinUpperPattern(following) && endsWithYe())
            end_[-1] = u'E';
    }
    bool endsWithYe() const { return end_ - begin_ >= 2 && end_[-1] == u'e' && end_[-2] == u'Y'; }

    char16_t* const begin_;
    char16_t* end_;
};

}  // namespace

const Transliterator& Transliterator::instance() {
    static const Transliterator transliterator;
    return transliterator;
}

Transliterator::Transliterator() {
    crylToLatin();
}

void Transliterator::crylToLatin() {
    struct Row {
        char16_t cyrillic;
        const char16_t* latin;
    };
    static constexpr Row kRows[] = {
        {u'а', u"a"},  {u'А', u"A"},  {u'б', u"b"},       {u'Б', u"B"},
        {u'в', u"v"},  {u'В', u"V"},  {u'г', u"g"},       {u'Г', u"G"},
        {u'д', u"d"},  {u'Д', u"D"},  {u'е', u"ye"},      {u'Е', u"Ye"},
        {u'ё', u"yo"}, {u'Ё', u"Yo"}, {u'ж', u"j"},       {u'Ж', u"J"},
        {u'з', u"z"},  {u'З', u"Z"},  {u'и', u"i"},       {u'И', u"I"},
        {u'й', u"y"},  {u'Й', u"Y"},  {u'к', u"k"},       {u'К', u"K"},
        {u'л', u"l"},  {u'Л', u"L"},  {u'м', u"m"},       {u'М', u"M"},
        {u'н', u"n"},  {u'Н', u"N"},  {u'о', u"o"},       {u'О', u"O"},
        {u'п', u"p"},  {u'П', u"P"},  {u'р', u"r"},       {u'Р', u"R"},
        {u'с', u"s"},  {u'С', u"S"},  {u'т', u"t"},       {u'Т', u"T"},
        {u'у', u"u"},  {u'У', u"U"},  {u'ф', u"f"},       {u'Ф', u"F"},
        {u'х', u"x"},  {u'Х', u"X"},  {u'ц', u"ts"},      {u'Ц', u"Ts"},
        {u'ч', u"ch"}, {u'Ч', u"Ch"}, {u'ш', u"sh"},      {u'Ш', u"Sh"},
        {u'щ', u"sh"}, {u'Щ', u"Sh"}, {u'ъ', u"\u02BC"},  {u'Ъ', u"\u02BC"},
        {u'ь', u""},   {u'Ь', u""},   {u'ы', u"i"},       {u'Ы', u"I"},
        {u'э', u"e"},  {u'Э', u"E"},  {u'ю', u"yu"},      {u'Ю', u"Yu"},
        {u'я', u"ya"}, {u'Я', u"Ya"}, {u'ў', u"o\u02BB"}, {u'Ў', u"O\u02BB"},
        {u'қ', u"q"},  {u'Қ', u"Q"},  {u'ғ', u"g\u02BB"}, {u'Ғ', u"G\u02BB"},
        {u'ҳ', u"h"},  {u'Ҳ', u"H"},
    };
    static_assert(std::size(kRows) == 74);
    for (const Row& row : kRows) {
        Latin& latin = map_[row.cyrillic - kBlockFirst];
        const std::u16string_view spelling(row.latin);
        latin.length = static_cast<qint8>(spelling.size());
        if (!spelling.empty())
            latin.first = spelling[0];
        if (spelling.size() > 1)
            latin.second = spelling[1];
    }
}

QString Transliterator::convertCyrlToLatin(const QString& text) const {
    const QString s = spellDoubleYeVe(text);
    const qsizetype n = s.size();
    const auto* in = reinterpret_cast<const char16_t*>(s.constData());

    // No letter is spelled with more than two Latin characters.
    QString result;
    result.resize(2 * n);
    LatinWriter out(reinterpret_cast<char16_t*>(result.data()));

    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = in[i];
        if (c < kBlockFirst || c > kBlockLast) {
            out.put(c);
            continue;
        }
        // 0 stands for a missing neighbour; it belongs to no class and equals no letter.
        const char16_t prev = i > 0 ? in[i - 1] : 0;
        const char16_t next = i + 1 < n ? in[i + 1] : 0;
        const char16_t prev2 = i > 1 ? in[i - 2] : 0;
        switch (c) {
            case kYeLower:
                // After a consonant, and in reduplications such as "не-не", е is a plain "e".
                if (isConsonantLetter(prev) || (prev2 == kYeLower && prev == u'-')) {
                    out.put(u'e');
                    continue;
                }
                break;
            case kYeUpper:
                if (isConsonantLetter(prev) || (prev2 == kYeUpper && prev == u'-')) {
                    out.put(u'E');
                    continue;
                }
                if (i > 0 && inLetterPattern(next)) {
                    out.put(u'Y', inUpperPattern(next) ? u'E' : u'e');
                    continue;
                }
                break;
            case kTseLower:
            case kTseUpper:
                // ц reads "s" except after a vowel, where the table's "ts" applies.
                if (!inLetterPattern(prev) || !isVowel(prev)) {
                    out.put(c == kTseLower ? u's' : u'S');
                    continue;
                }
                break;
            case kEsLower:
            case kEsUpper:
                // Keeps сҳ from reading as the digraph "sh".
                if (next == kHaLower || next == kHaUpper) {
                    out.put(c == kEsLower ? u's' : u'S', kModifierApostrophe);
                    continue;
                }
                break;
            case kShaUpper:
            case kYaUpper:
            case kCheUpper:
            case kYuUpper:
            case kYoUpper:
                if (besideCapital(prev, next)) {
                    const Latin& latin = map_[c - kBlockFirst];
                    out.put(latin.first, static_cast<char16_t>(latin.second - u'a' + u'A'));
                    continue;
                }
                break;
            case kHardLower:
            case kHardUpper:
                // The ʻ of the letter before already marks the break.
                if (prev == kGheLower || prev == kGheUpper || prev == kShortULower ||
                    prev == kShortUUpper) {
                    continue;
                }
                break;
            default:
                break;
        }
        const Latin& latin = map_[c - kBlockFirst];
        if (latin.length == 1) {
            out.put(latin.first);
        } else if (latin.length == 2) {
            out.put(latin.first, latin.second);
        } else if (latin.length < 0) {
            out.put(c);
        }
    }
    result.truncate(out.finish());
    return result;
}
