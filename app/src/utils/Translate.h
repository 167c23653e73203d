#pragma once

#include <QString>

// Script conversion of shop texts: Uzbek Cyrillic to Latin and Latin back to Cyrillic.
class Translate {
public:
    static QString toLatin(const QString& text);
    // Latin letters (with the digraphs sh, ch, ya, yu, ye, yo and the apostrophe forms oʻ, gʻ)
    // become Cyrillic; everything else is copied, except that ь/Ь become ъ and й before о/е
    // merges into ё/е.
    static QString toCyrillic(const QString& text);
};
