/*
 * Checks the fields of the account forms in a common order: a blank field gets the empty-field
 * message, and only then is the content tested. Passwords and names share one length check that
 * takes the limit and the message keys. Surrounding blanks are ignored in lengths and in the
 * password comparison, but only the verdict is returned, so the caller still holds the untrimmed
 * text.
 */
#include "utils/AppValidators.h"

#include <QRegularExpression>

#include "features/auth/domain/UsernameType.h"
#include "utils/Localization.h"

namespace {

constexpr int kMinPasswordLength = 6;
constexpr int kMinNameLength = 2;

std::optional<QString> error(const char* key) {
    return Localization::instance().text(QString::fromLatin1(key));
}

bool isBlank(const QString& text) {
    return text.trimmed().isEmpty();
}

bool hasFiveDigitsInARow(QString text) {
    static const QRegularExpression fiveDigits(QStringLiteral("[0-9]{5}"));
    const qsizetype plus = text.indexOf(QLatin1Char('+'));
    // Only the first plus is removed: "123+45" passes as 12345, while "123 45 67" fails because
    // the blanks break the run.
    if (plus >= 0)
        text.remove(plus, 1);
    return fiveDigits.match(text).hasMatch();
}

std::optional<QString> minLength(const QString& text, int length, const char* emptyKey,
                                 const char* shortKey) {
    if (isBlank(text))
        return error(emptyKey);
    // Counts UTF-16 units after trimming, so " abc12 " has 5 and is too short for a limit of 6.
    if (text.trimmed().size() >= length)
        return std::nullopt;
    return error(shortKey);
}

}  // namespace

std::optional<QString> AppValidators::usernameValidator(const QString& text) {
    if (isBlank(text))
        return error("toast.emptyField");
    if (hasFiveDigitsInARow(text) || matchesEmailPattern(text))
        return std::nullopt;
    return error("login.enter_email_phone");
}

std::optional<QString> AppValidators::passwordValidator(const QString& text) {
    return minLength(text, kMinPasswordLength, "toast.emptyField", "login.enter_password");
}

std::optional<QString> AppValidators::confirmPasswordValidator(const QString& password,
                                                               const QString& confirmation) {
    // Tested before the comparison, since two blank fields would otherwise count as equal and
    // pass.
    if (isBlank(confirmation))
        return error("toast.emptyField");
    if (confirmation.trimmed() == password.trimmed())
        return std::nullopt;
    return error("reg.invalid_pass");
}

std::optional<QString> AppValidators::nameValidator(const QString& text) {
    return minLength(text, kMinNameLength, "toast.emptyField", "reg.enter_first");
}

std::optional<QString> AppValidators::lastNameValidator(const QString& text) {
    return minLength(text, kMinNameLength, "toast.emptyField", "reg.enter_last");
}
