/*
 * Serves interface text from a JSON tree that holds one locale at a time. init() stores the
 * preference and the path that later switches use. Each switch goes through load(), which replaces
 * the tree before it signals, so listeners already read the new language from text().
 */
#include "utils/Localization.h"

#include "platform/LocalePreference.h"
#include "utils/TranslationLoader.h"

Localization& Localization::instance() {
    static Localization* localization = new Localization(nullptr);
    return *localization;
}

void Localization::init(LocalePreference* preference, const QString& translationsPath) {
    preference_ = preference;
    translationsPath_ = translationsPath;
    QString saved = preference_ ? preference_->savedLocale() : QString();
    if (saved.isEmpty())
        saved = kStartLocale;
    if (!kSupportedLocales.contains(saved))
        saved = kFallbackLocale;
    load(saved);
}

void Localization::setLocale(const QString& locale) {
    const QString chosen = kSupportedLocales.contains(locale) ? locale : kFallbackLocale;
    // Saved before the early return, because a locale put up by showLocale() is already current
    // and choosing it must still be remembered.
    if (preference_)
        preference_->saveLocale(chosen);
    if (chosen == locale_ && !texts_.empty())
        return;
    load(chosen);
}

void Localization::showLocale(const QString& locale) {
    const QString chosen = kSupportedLocales.contains(locale) ? locale : kFallbackLocale;
    if (chosen != locale_ || texts_.empty())
        load(chosen);
}

void Localization::load(const QString& locale) {
    locale_ = locale;
    // Without a loaded file the tree is empty: text() returns its keys, and choosing the same
    // locale again retries the load.
    texts_ = TranslationLoader::load(translationsPath_, locale)
                 .value_or(nlohmann::ordered_json::object());
    emit localeChanged();
}

QString Localization::text(const QString& key, const QStringList& args) const {
    const nlohmann::ordered_json* node = &texts_;
    for (const QString& part : key.split(QLatin1Char('.'))) {
        if (!node->is_object())
            return key;
        auto it = node->find(part.toStdString());
        if (it == node->end())
            return key;
        node = &*it;
    }
    if (!node->is_string())
        return key;
    QString text = QString::fromStdString(node->get<std::string>());
    // Positional arguments: "{}" placeholders are filled in order.
    for (const QString& arg : args) {
        // "{} / {}" with "3" and "10" becomes "3 / 10"; surplus arguments are ignored and unfilled
        // placeholders stay.
        const int at = text.indexOf(QStringLiteral("{}"));
        if (at < 0)
            break;
        text.replace(at, 2, arg);
    }
    return text;
}
