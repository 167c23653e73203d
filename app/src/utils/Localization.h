#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>

#include "core/qml/EngineObjects.h"

class LocalePreference;

// The interface language: loads the translation file of the current locale, looks keys up
// ("group.key" with positional arguments {} ) and remembers the chosen locale.
class Localization : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString locale READ locale WRITE setLocale NOTIFY localeChanged)
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY localeChanged)

public:
    // The instance the application root gives the screens of `engine`.
    static Localization* create(QQmlEngine* engine, QJSEngine*) {
        return EngineObjects::get<Localization>(engine);
    }

    static inline const QString kStartLocale = QStringLiteral("uz_UZ");
    static inline const QString kFallbackLocale = QStringLiteral("uz_RU");
    static inline const QStringList kSupportedLocales = {
        QStringLiteral("uz_RU"), QStringLiteral("ru_RU"), QStringLiteral("uz_UZ")};
    static inline const QString kTranslationsPath = QStringLiteral(":/assets/translations");

    static Localization& instance();

    // Loads the saved locale (start locale when none was saved, fallback when unsupported).
    void init(LocalePreference* preference, const QString& translationsPath = kTranslationsPath);

    QString locale() const { return locale_; }
    QString languageCode() const { return locale_.section(QLatin1Char('_'), 0, 0); }
    // Switches the language and saves it for the next start.
    void setLocale(const QString& locale);
    // Switches the language for this run only; the saved choice stays as it is.
    void showLocale(const QString& locale);

    // The text of a key in the current language; the key itself when it is missing. (Not "tr":
    // QObject already has a static tr() that would silently take a plain C string.)
    Q_INVOKABLE QString text(const QString& key, const QStringList& args = {}) const;

signals:
    void localeChanged();

private:
    explicit Localization(QObject* parent) : QObject(parent) {}
    void load(const QString& locale);

    LocalePreference* preference_ = nullptr;
    QString translationsPath_ = kTranslationsPath;
    QString locale_ = kStartLocale;
    nlohmann::ordered_json texts_ = nlohmann::ordered_json::object();
};

// Shorthand for C++ callers.
inline QString trKey(const char* key, const QStringList& args = {}) {
    return Localization::instance().text(QString::fromLatin1(key), args);
}
