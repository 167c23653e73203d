#pragma once

#include <QObject>
#include <QString>

// Gives QML screens the text helpers of StringExtension and the two script converters.
class TextConverter : public QObject {
    Q_OBJECT

public:
    explicit TextConverter(QObject* parent = nullptr);

    Q_INVOKABLE QString translate(const QString& text,
                                  const QString& lang = QStringLiteral("uz")) const;
    Q_INVOKABLE QString toCurrentLocale(const QString& text) const;
    Q_INVOKABLE QString toLatin(const QString& text) const;
    Q_INVOKABLE QString toCyrillic(const QString& text) const;
};
