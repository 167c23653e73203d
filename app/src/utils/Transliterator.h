#pragma once

#include <QString>
#include <array>

// Uzbek Cyrillic to Latin converter. It reads each letter together with its neighbours (word
// position, letter case, the letter before and after), so "е" after a consonant becomes "e" while
// a word-initial "е" becomes "ye". Text it has no rule for (markup, digits, Latin letters,
// punctuation) is copied as it is. One process-wide instance, read-only once built.
class Transliterator {
public:
    static const Transliterator& instance();

    QString convertCyrlToLatin(const QString& text) const;

    Transliterator(const Transliterator&) = delete;
    Transliterator& operator=(const Transliterator&) = delete;

private:
    // Latin spelling of one letter of the Cyrillic block U+0400..U+04FF; length -1 marks a
    // character the table does not know (copied unchanged), 0 a letter that is dropped.
    struct Latin {
        char16_t first = 0;
        char16_t second = 0;
        qint8 length = -1;
    };

    Transliterator();
    void crylToLatin();

    std::array<Latin, 256> map_{};
};
