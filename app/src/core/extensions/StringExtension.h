#pragma once

#include <QString>

// Text helpers for shop texts shown in the interface. Both read the interface locale at each
// call, so a language switch applies to the next text drawn.

// The text in the script of the interface: Uzbek items are converted to Latin in the Uzbek Latin
// locale and shown as they are otherwise; items in Russian (lang "ru") are never converted.
// A null text (absent field) gives an empty text.
QString translate(const QString& text, const QString& lang = QStringLiteral("uz"));

// The text converted to Cyrillic in the two locales of country "RU" (Uzbek Cyrillic, Russian)
// and to Latin in every other case.
QString toCurrentLocale(const QString& text);
