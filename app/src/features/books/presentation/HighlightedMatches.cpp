/*
 * Splits a text into plain and matching spans, which parts() hands to QML as maps and styledText()
 * turns into markup.
 */
#include "features/books/presentation/HighlightedMatches.h"

#include <QVariantMap>

QString HighlightedMatches::lowerPerUnit(const QString& text) {
    QString lower = text;
    // QString::toLower could change the length (U+0130 becomes two units) and shift every later
    // position.
    for (QChar& unit : lower)
        unit = unit.toLower();
    return lower;
}

QList<HighlightedMatches::Span> HighlightedMatches::spans(const QString& query,
                                                          const QString& text) {
    // An empty query would match at every position with length zero, and the loop below would
    // never advance.
    if (query.isEmpty())
        return {Span{text, false}};
    const QString lowerText = lowerPerUnit(text);
    const QString lowerQuery = lowerPerUnit(query);
    QList<Span> parts;
    qsizetype start = 0;
    for (qsizetype found = lowerText.indexOf(lowerQuery); found >= 0;
         found = lowerText.indexOf(lowerQuery, start)) {
        if (found > start)
            parts.append(Span{text.mid(start, found - start), false});
        parts.append(Span{text.mid(found, lowerQuery.size()), true});
        // Matches do not overlap: "an" in "Banana" gives B, an, an, a with the middle two bold.
        start = found + lowerQuery.size();
    }
    // An empty text still yields one empty plain span.
    if (start < text.size() || parts.isEmpty())
        parts.append(Span{text.mid(start), false});
    return parts;
}

QVariantList HighlightedMatches::parts(const QString& query, const QString& text) const {
    QVariantList list;
    for (const Span& span : spans(query, text))
        list.append(
            QVariantMap{{QStringLiteral("text"), span.text}, {QStringLiteral("bold"), span.bold}});
    return list;
}

QString HighlightedMatches::styledText(const QString& query, const QString& text,
                                       const QString& highlightColor) const {
    QString rich;
    for (const Span& span : spans(query, text)) {
        // Styled text folds line breaks into spaces; paragraphs keep theirs as <br>.
        const QString escaped =
            span.text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
        // The two-argument arg() substitutes in one pass, so a "%1" inside the text stays as it
        // is.
        rich += span.bold ? QStringLiteral("<b><font color=\"%1\">%2</font></b>")
                                .arg(highlightColor.toHtmlEscaped(), escaped)
                          : escaped;
    }
    return rich;
}
