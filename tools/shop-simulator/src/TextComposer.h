#pragma once

#include <string>

#include "MediaItem.h"
#include "Random.h"

// Composes the shop's texts (titles, names, paragraphs, chapter names) from word lists in
// Uzbek Cyrillic, Uzbek Latin and Russian. Uzbek Latin texts are the Cyrillic ones converted,
// so both scripts read the same; Karakalpak titles borrow the Latin texts.
class TextComposer {
public:
    static std::string title(TextScript script, Random& random);
    static std::string sentence(TextScript script, Random& random);
    // Plain text made of a few sentences.
    static std::string paragraph(TextScript script, Random& random, int sentences);
    static std::string chapterName(TextScript script, int number, Random& random);
    static std::string trackTitle(TextScript script, int number, Random& random);
    static std::string personName(TextScript script, Random& random);
    static std::string appTitle(int index);
    // A short Arabic passage (a common phrase with its vowel marks).
    static std::string arabicPassage(Random& random);

    // Uzbek Cyrillic to Latin letters (ye at the start of words and after vowels, oʻ, gʻ).
    static std::string toLatin(const std::string& cyrillic);
    // Lower-case ASCII letters, digits and dashes, for web addresses.
    static std::string slug(const std::string& text);

private:
    static std::string inScript(const std::string& uzbekCyrillic, const std::string& russian,
                                TextScript script);
};
