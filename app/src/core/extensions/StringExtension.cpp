/*
 * Chooses a script for shop texts from the locale's language and country codes and leaves the
 * conversion itself to Translate.
 */
#include "core/extensions/StringExtension.h"

#include "utils/Localization.h"
#include "utils/Translate.h"

namespace {

QString currentCountryCode() {
    // The part after the first underscore: "uz_UZ" gives "UZ". A locale without an underscore
    // gives an empty code, which matches neither country.
    return Localization::instance().locale().section(QLatin1Char('_'), 1, 1);
}

}  // namespace

QString translate(const QString& text, const QString& lang) {
    if (text.isNull())
        return QStringLiteral("");
    if (lang == QLatin1String("ru"))
        return text;
    const bool uzbekLatin = Localization::instance().languageCode() == QLatin1String("uz") &&
                            currentCountryCode() == QLatin1String("UZ");
    return uzbekLatin ? Translate::toLatin(text) : text;
}

QString toCurrentLocale(const QString& text) {
    return currentCountryCode() == QLatin1String("RU") ? Translate::toCyrillic(text)
                                                       : Translate::toLatin(text);
}
