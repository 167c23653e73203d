#pragma once

#include <QString>

// One section of the featured author's about texts: titles and texts in Uzbek (Cyrillic
// script) and in Russian. A column the database leaves empty reads as 0 or "".
struct AboutSarvozEntity {
    qint64 id = 0;
    QString title;
    QString text;
    QString titleRu;
    QString textRu;

    bool operator==(const AboutSarvozEntity&) const = default;

    // For the language code "ru" the Russian text; for any other code the Uzbek text in the
    // interface's script (Latin only under the Uzbek Latin interface).
    QString getTitle(const QString& languageCode) const;
    QString getText(const QString& languageCode) const;
};
