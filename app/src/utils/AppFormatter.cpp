/*
 * Turns numbers, times and marked-up text into display strings and keeps no state between calls.
 * Byte counts and durations below zero read as zero. The text functions build on each other: stack
 * traces and search snippets both go through the tag removal, and snippets then through the symbol
 * removal before they are cut and converted to the interface's script.
 */
#include "utils/AppFormatter.h"

#include "core/extensions/StringExtension.h"
#include "utils/Translate.h"

#include <QRegularExpression>
#include <QStringList>
#include <array>
#include <cmath>

namespace {

constexpr std::array<const char*, 9> kByteUnits{"B",  "KB", "MB", "GB", "TB",
                                                "PB", "EB", "ZB", "YB"};

// The text before the first "#" plus five frames.
constexpr int kMaxStackPieces = 6;

}  // namespace

QString AppFormatter::formatBytes(qint64 bytes) {
    if (bytes <= 0)
        return QStringLiteral("0 B");
    // The unit index is counted in integers: a floating-point log(bytes) / log(1024) can land
    // just below a whole number at exact powers of 1024.
    std::size_t unit = 0;
    double value = static_cast<double>(bytes);
    // The second test keeps the index inside the table. The unit is chosen before rounding, so
    // 1048575 stops at 1023.999 and reads "1024.00KB".
    while (value >= 1024.0 && unit + 1 < kByteUnits.size()) {
        value /= 1024.0;
        ++unit;
    }
    return QString::number(value, 'f', 2) + QLatin1String(kByteUnits[unit]);
}

QString AppFormatter::countPercentage(double part, double whole) {
    // The negated comparison also catches a whole that is NaN, which "whole <= 0" would let
    // through.
    if (!(whole > 0) || !std::isfinite(part))
        return QStringLiteral("0%");
    return QString::number(std::round(part / whole * 100.0), 'f', 0) + QLatin1Char('%');
}

QString AppFormatter::countDuration(qint64 seconds) {
    if (seconds < 0)
        seconds = 0;
    // Whole hours are dropped: 3700 seconds are 61 minutes, 61 % 60 leaves 1, and 40 seconds
    // remain.
    const qint64 minutes = (seconds / 60) % 60;
    const qint64 rest = seconds % 60;
    return QStringLiteral("%1:%2")
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(rest, 2, 10, QLatin1Char('0'));
}

QString AppFormatter::formatErrorTime(const QDateTime& time) {
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

QString AppFormatter::replaceHtmlTags(const QString& text) {
    // The match is greedy and the dot stops at a line feed, so everything from a line's first
    // opening tag to its last closing one becomes a single blank.
    static const QRegularExpression snap(QStringLiteral("<snap>.*</snap>"));
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QString cleaned = text;
    // Has to run before the general tag pattern, which would strip the markers and leave the text
    // between them.
    cleaned.replace(snap, QStringLiteral(" "));
    cleaned.replace(tag, QStringLiteral(" "));
    return cleaned;
}

QString AppFormatter::stackTraceString(const std::optional<QString>& stackTrace) {
    if (!stackTrace)
        return {};
    const QStringList pieces = replaceHtmlTags(*stackTrace).split(QLatin1Char('#'));
    return pieces.mid(0, kMaxStackPieces).join(QLatin1Char('\n'));
}

QString AppFormatter::replaceSymbols(const QString& text, bool hyphen) {
    static const QString kSymbols = QStringLiteral("!@#<>?\":_`~;[]|=+()*&^%");
    QString cleaned = text;
    for (QChar& character : cleaned) {
        if (character.isSpace() || kSymbols.contains(character) ||
            (hyphen && character == QLatin1Char('-'))) {
            character = QLatin1Char(' ');
        }
    }
    return cleaned;
}

QString AppFormatter::getSearchResult(const QString& text, const QString& query,
                                      const QString& lang) {
    constexpr qsizetype kLead = 10;
    constexpr qsizetype kLength = 50;
    const QString plain = replaceSymbols(replaceHtmlTags(text), true);
    qsizetype position = -1;
    const QString lower = query.toLower();
    if (!lower.isEmpty()) {
        // The page may be written in either script, so both spellings are searched and the earlier
        // match wins.
        for (const QString& form : {Translate::toCyrillic(lower), Translate::toLatin(lower)}) {
            const qsizetype found = plain.indexOf(form, 0, Qt::CaseInsensitive);
            if (found >= 0 && (position < 0 || found < position))
                position = found;
        }
    }
    if (position < 0)
        position = 0;
    // A match at 25 starts the cut at 15 and one at 11 starts it at 1, while one at 10 stays at
    // 10.
    if (position > kLead)
        position -= kLead;
    // Cut first and converted afterwards, because the position was found in the unconverted text.
    // Near the end of the page the cut is shorter than 50 characters.
    return translate(plain.mid(position, kLength), lang);
}
