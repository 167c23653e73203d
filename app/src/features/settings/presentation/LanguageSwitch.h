#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

// The header's language switch: the current language's short name and the menu of the three
// interface languages, Uzbek Cyrillic, Uzbek Latin and Russian. Choosing a language sets it
// through the localization service, which keeps it for the next start.
class LanguageSwitch : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString locale READ locale NOTIFY localeChanged)
    Q_PROPERTY(QString shortName READ shortName NOTIFY localeChanged)
    // [{locale, name, current}] in menu order.
    Q_PROPERTY(QVariantList entries READ entries NOTIFY localeChanged)

public:
    explicit LanguageSwitch(QObject* parent = nullptr);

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
