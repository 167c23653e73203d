#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantList>

#include "core/qml/EngineObjects.h"

// The header's language switch: the current language's short name and the menu of the three
// interface languages, Uzbek Cyrillic, Uzbek Latin and Russian. Choosing a language sets it
// through the localization service, which keeps it for the next start.
class LanguageSwitch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString locale READ locale NOTIFY localeChanged)
    Q_PROPERTY(QString shortName READ shortName NOTIFY localeChanged)
    // [{locale, name, current}] in menu order.
    Q_PROPERTY(QVariantList entries READ entries NOTIFY localeChanged)

public:
    // The instance the application root gives the screens of `engine`.
    static LanguageSwitch* create(QQmlEngine* engine, QJSEngine*) {
        return EngineObjects::get<LanguageSwitch>(engine);
    }

    explicit LanguageSwitch(QObject* parent);

    static QString languageName(const QString& locale);
    static QStringList menuLocales();

    QString locale() const;
    // The first three characters of the current language's name.
    QString shortName() const { return languageName(locale()).left(3); }
    QVariantList entries() const;

    // Does nothing for the current language.
    Q_INVOKABLE void choose(const QString& locale);

signals:
    void localeChanged();
};
