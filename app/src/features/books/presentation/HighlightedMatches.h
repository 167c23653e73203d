#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

// The parts of a text that HighlightedMatchesText draws: plain stretches and the occurrences
// of the query in bold. Case is ignored, script is not (a Latin query does not mark a
// Cyrillic text). Letters are lower-cased one UTF-16 unit at a time, so positions found in the
// lower-cased text always fit the text as it is.
class HighlightedMatches : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    struct Span {
        QString text;
        bool bold = false;
        bool operator==(const Span&) const = default;
    };

    using QObject::QObject;

    static QList<Span> spans(const QString& query, const QString& text);

    // [{text, bold}] for QML.
    Q_INVOKABLE QVariantList parts(const QString& query, const QString& text) const;
    // The same as rich text for a Text item (StyledText): bold parts in the highlight colour,
    // weight 700; the text itself is escaped.
    Q_INVOKABLE QString styledText(const QString& query, const QString& text,
                                   const QString& highlightColor) const;

private:
    static QString lowerPerUnit(const QString& text);
};
