#include "utils/Translate.h"

#include <array>

#include "utils/Transliterator.h"

namespace {

// Cyrillic letters produced by the digraphs and the apostrophe forms.
constexpr char16_t kShLower = 0x0448;      // ш
constexpr char16_t kShUpper = 0x0428;      // Ш
constexpr char16_t kCheLower = 0x0447;     // ч
constexpr char16_t kCheUpper = 0x0427;     // Ч
constexpr char16_t kYuLower = 0x044E;      // ю
constexpr char16_t kYuUpper = 0x042E;      // Ю
constexpr char16_t kYaLower = 0x044F;      // я
constexpr char16_t kYaUpper = 0x042F;      // Я
constexpr char16_t kYeLower = 0x0435;      // е
constexpr char16_t kYeUpper = 0x0415;      // Е
constexpr char16_t kYoLower = 0x0451;      // ё
constexpr char16_t kYoUpper = 0x0401;      // Ё
constexpr char16_t kShortULower = 0x045E;  // ў
constexpr char16_t kShortUUpper = 0x040E;  // Ў
constexpr char16_t kGheLower = 0x0493;     // ғ
constexpr char16_t kGheUpper = 0x0492;     // Ғ
// Letters of the final corrections.
constexpr char16_t kShortILower = 0x0439;  // й
constexpr char16_t kShortIUpper = 0x0419;  // Й
constexpr char16_t kOLower = 0x043E;       // о
constexpr char16_t kOUpper = 0x041E;       // О
constexpr char16_t kSoftLower = 0x044C;    // ь
constexpr char16_t kSoftUpper = 0x042C;    // Ь
constexpr char16_t kHardLower = 0x044A;    // ъ

// Apostrophes accepted in oʻ (ў) and gʻ (ғ): ' ʹ ‘ ʻ ` after o, the same without ʹ after g.
constexpr bool isOApostrophe(char16_t c) {
    return c == 0x0027 || c == 0x02B9 || c == 0x2018 || c == 0x02BB || c == 0x0060;
}
constexpr bool isGApostrophe(char16_t c) {
    return c == 0x0027 || c == 0x2018 || c == 0x0060 || c == 0x02BB;
}

// Single Latin letters and the plain apostrophe; 0 for characters that are copied unchanged.
// The apostrophe first becomes Ь and then ъ, so it maps to ъ directly.
constexpr std::array<char16_t, 128> makeLetters() {
    std::array<char16_t, 128> letters{};
    constexpr std::pair<char, char16_t> kUpper[] = {
        {'A', 0x0410}, {'B', 0x0411}, {'V', 0x0412}, {'G', 0x0413}, {'D', 0x0414}, {'J', 0x0416},
        {'Z', 0x0417}, {'I', 0x0418}, {'Y', 0x0419}, {'K', 0x041A}, {'L', 0x041B}, {'M', 0x041C},
        {'N', 0x041D}, {'O', 0x041E}, {'P', 0x041F}, {'R', 0x0420}, {'S', 0x0421}, {'T', 0x0422},
        {'U', 0x0423}, {'F', 0x0424}, {'X', 0x0425}, {'E', 0x042D}, {'H', 0x04B2}, {'Q', 0x049A},
    };
    for (const auto& [latin, cyrillic] : kUpper) {
        letters[static_cast<unsigned char>(latin)] = cyrillic;
        // Lower case: Latin +0x20; Cyrillic +0x20 in the basic range, +1 for ҳ and қ.
        const char16_t lower = cyrillic < 0x0430 ? cyrillic + 0x20 : cyrillic + 1;
        letters[static_cast<unsigned char>(latin + 0x20)] = lower;
    }
    letters['\''] = kHardLower;
    return letters;
}
constexpr std::array<char16_t, 128> kLetters = makeLetters();

// Collects the Cyrillic output and applies the final corrections as each letter arrives:
// й/Й before о/О merge into ё/Ё, before е/Е into е/Е, and ь/Ь become ъ.
class CyrillicWriter {
public:
    explicit CyrillicWriter(char16_t* begin) : begin_(begin), end_(begin) {}

    void put(char16_t c) {
        if (c >= 0x0400)
            c = correct(c);
        if (c != 0)
            *end_++ = c;
    }
    qsizetype size() const { return end_ - begin_; }

private:
    bool endsWith(char16_t c) const { return end_ != begin_ && end_[-1] == c; }

    // Returns the letter to append, or 0 when it merged into the one before.
    char16_t correct(char16_t c) {
        switch (c) {
            case kSoftLower:
            case kSoftUpper:
                return kHardLower;
            case kOLower:
                if (endsWith(kShortILower))
                    return merge(kYoLower);
                if (endsWith(kShortIUpper))
                    return merge(kYoUpper);
                return c;
            case kOUpper:
                return endsWith(kShortIUpper) ? merge(kYoUpper) : c;
            case kYeLower:
                // The corrections "йе", "Йе", "ЙЕ" run one after another, so "ЙЙйе" loses
                // all three of its й/Й.
                if (endsWith(kShortILower))
                    --end_;
                if (endsWith(kShortIUpper)) {
                    --end_;
                    c = kYeUpper;
                    if (endsWith(kShortIUpper))
                        --end_;
                }
                return c;
            case kYeUpper:
                if (endsWith(kShortIUpper))
                    --end_;
                return c;
            default:
                return c;
        }
    }
    char16_t merge(char16_t merged) {
        end_[-1] = merged;
        return 0;
    }

    char16_t* const begin_;
    char16_t* end_;
};

}  // namespace

QString Translate::toLatin(const QString& text) {
    return Transliterator::instance().convertCyrlToLatin(text);
}

QString Translate::toCyrillic(const QString& text) {
    const qsizetype n = text.size();
    const auto* in = reinterpret_cast<const char16_t*>(text.constData());
    // Every step turns one or two characters into one, so the text never grows.
    QString result;
    result.resize(n);
    CyrillicWriter out(reinterpret_cast<char16_t*>(result.data()));

    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = in[i];
        if (c >= 0x80) {
            out.put(c);
            continue;
        }
        const char16_t next = i + 1 < n ? in[i + 1] : 0;
        char16_t pair = 0;  // the letter a two-character form gives, if one starts here
        switch (c) {
            case u's':
                pair = next == u'h' ? kShLower : 0;
                break;
            case u'S':
                pair = next == u'h' || next == u'H' ? kShUpper : 0;
                break;
            case u'c':
                pair = next == u'h' ? kCheLower : 0;
                break;
            case u'C':
                pair = next == u'h' || next == u'H' ? kCheUpper : 0;
                break;
            case u'y':
            case u'Y': {
                const bool upper = c == u'Y';
                switch (next) {
                    case u'u':
                        pair = upper ? kYuUpper : kYuLower;
                        break;
                    case u'a':
                        pair = upper ? kYaUpper : kYaLower;
                        break;
                    case u'e':
                        pair = upper ? kYeUpper : kYeLower;
                        break;
                    case u'o':
                        // In "yo'" the o takes the apostrophe (ў) and the y stands alone.
                        if (!isOApostrophe(i + 2 < n ? in[i + 2] : 0)) {
                            pair = upper ? kYoUpper : kYoLower;
                        }
                        break;
                    case u'U':
                        pair = upper ? kYuUpper : 0;
                        break;
                    case u'A':
                        pair = upper ? kYaUpper : 0;
                        break;
                    default:
                        break;
                }
                break;
            }
            case u'o':
            case u'O':
                if (isOApostrophe(next))
                    pair = c == u'o' ? kShortULower : kShortUUpper;
                break;
            case u'g':
            case u'G':
                if (isGApostrophe(next))
                    pair = c == u'g' ? kGheLower : kGheUpper;
                break;
            default:
                break;
        }
        if (pair != 0) {
            out.put(pair);
            ++i;
        } else {
            out.put(kLetters[c] != 0 ? kLetters[c] : c);
        }
    }
    result.truncate(out.size());
    return result;
}
