/*
 * Offers the interface languages to QML and passes the choice on to Localization. No locale is
 * stored here: the getters ask the service on each read, and its signal is forwarded so that
 * bindings read again.
 */
#include "features/settings/presentation/LanguageSwitch.h"

#include <QVariantMap>

#include "utils/Localization.h"

LanguageSwitch::LanguageSwitch(QObject* parent) : QObject(parent) {
    connect(&Localization::instance(), &Localization::localeChanged, this,
            &LanguageSwitch::localeChanged);
}

QString LanguageSwitch::languageName(const QString& locale) {
    if (locale == QStringLiteral("uz_RU"))
        return QStringLiteral("Ўзбекча");
    if (locale == QStringLiteral("ru_RU"))
        return QStringLiteral("Русский");
    // Covers uz_UZ and any unknown locale, so a name is never empty; shortName() then gives "Oʻz".
    return QStringLiteral("Oʻzbekcha");
}

QStringList LanguageSwitch::menuLocales() {
    return {QStringLiteral("uz_RU"), QStringLiteral("uz_UZ"), QStringLiteral("ru_RU")};
}

QString LanguageSwitch::locale() const {
    return Localization::instance().locale();
}

QVariantList LanguageSwitch::entries() const {
    QVariantList entries;
    const QString current = locale();
    for (const QString& each : menuLocales()) {
        entries.append(QVariantMap{{QStringLiteral("locale"), each},
                                   {QStringLiteral("name"), languageName(each)},
                                   {QStringLiteral("current"), each == current}});
    }
    return entries;
}

void LanguageSwitch::choose(const QString& locale) {
    // A locale outside the menu is ignored too. The parameter hides the method of the same name,
    // hence this->.
    if (locale == this->locale() || !menuLocales().contains(locale))
        return;
    Localization::instance().setLocale(locale);
}
