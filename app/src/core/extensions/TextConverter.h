#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include "core/qml/EngineObjects.h"

// Gives QML screens the text helpers of StringExtension and the two script converters.
class TextConverter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // The instance the application root gives the screens of `engine`.
    static TextConverter* create(QQmlEngine* engine, QJSEngine*) {
        return EngineObjects::get<TextConverter>(engine);
    }

    explicit TextConverter(QObject* parent);

    Q_INVOKABLE QString translate(const QString& text,
                                  const QString& lang = QStringLiteral("uz")) const;
    Q_INVOKABLE QString toCurrentLocale(const QString& text) const;
    Q_INVOKABLE QString toLatin(const QString& text) const;
    Q_INVOKABLE QString toCyrillic(const QString& text) const;
};
