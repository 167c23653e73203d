/*
 * Sorts a username into e-mail address, phone number or neither by two patterns, each built once
 * on first use.
 */
#include "features/auth/domain/UsernameType.h"

#include <QRegularExpression>

namespace {

// Anchored at the very end of the text: a trailing line break does not count as the end.
const QRegularExpression& emailPattern() {
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(
            QStringLiteral(R"((([^<>()[\]\\.,;:\s@"]+(\.[^<>()[\]\\.,;:\s@"]+)*)|(".+"))@)"
                           R"(((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\])|)"
                           R"((([a-zA-Z\-0-9]+\.)+[a-zA-Z]{2,})))")),
        QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

const QRegularExpression& sevenDigits() {
    static const QRegularExpression pattern(QStringLiteral("[0-9]{7}"));
    return pattern;
}

}  // namespace

bool matchesEmailPattern(const QString& text) {
    return emailPattern().match(text).hasMatch();
}

QString getUsernameType(const QString& text) {
    if (matchesEmailPattern(text))
        return QStringLiteral("email");
    if (sevenDigits().match(text).hasMatch())
        return QStringLiteral("phone");
    return QString();
}

bool isEmail(const QString& text) {
    return getUsernameType(text) == QLatin1String("email");
}
