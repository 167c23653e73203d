#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// Text formatting shared by several screens and by the error reporter.
class AppFormatter {
public:
    // "0 B" for 0 or less; otherwise the value in the largest 1024-based unit that keeps it at
    // least 1, with two decimals and no blank before the unit: 1536 gives "1.50KB".
    static QString formatBytes(qint64 bytes);

    // part / whole as a whole percentage, "33%"; "0%" when whole is 0 or less.
    static QString countPercentage(double part, double whole);

    // Minutes within the hour and seconds within the minute, "01:40" for 3700 seconds.
    static QString countDuration(qint64 seconds);

    // The time of an error report: "2024-01-05 13:45:12.123". QDateTime only knows
    // milliseconds, so the optional microseconds part of the report format is never written.
    static QString formatErrorTime(const QDateTime& time);

    // Removes markup from a stack trace: "<snap>...</snap>" within a line first, then every
    // tag (which may span lines); each removed piece becomes one blank.
    static QString replaceHtmlTags(const QString& text);

    // The stack trace of a report: markup removed, then at most the text before the first
    // "#" and five "#"-separated frames, joined by line feeds. "" without a trace.
    static QString stackTraceString(const std::optional<QString>& stackTrace);

    // Replaces each symbol of the cleaning set (! @ # < > ? " : _ ` ~ ; [ ] | = + ( ) * & ^ %
    // and every whitespace character; with `hyphen` also "-") by one blank.
    static QString replaceSymbols(const QString& text, bool hyphen);

    // The snippet of an in-book search row: at most 50 characters of the page's plain text
    // (markup and symbols replaced by blanks), starting 10 characters before the query's first
    // occurrence when it lies further in than that, at the occurrence when it lies 1 to 10
    // characters in, and at the start when it does not occur; shown in the interface's
    // script. The query is looked for in the page's own script (its Cyrillic and its Latin
    // spelling, any letter case), so the snippet shows the match in every interface language.
    static QString getSearchResult(const QString& text, const QString& query, const QString& lang);
};
