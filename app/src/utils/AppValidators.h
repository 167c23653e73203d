#pragma once

#include <QString>
#include <optional>

// Validation of the account forms. Each validator gives the translated error text, or
// nothing when the value is valid.
class AppValidators {
public:
    // An e-mail address, or a phone number with five digits in a row.
    static std::optional<QString> usernameValidator(const QString& text);
    // At least six characters without the blanks around them.
    static std::optional<QString> passwordValidator(const QString& text);
    // The confirmation equals the password, blanks around either ignored.
    static std::optional<QString> confirmPasswordValidator(const QString& password,
                                                           const QString& confirmation);
    // At least two characters without the blanks around them.
    static std::optional<QString> nameValidator(const QString& text);
    static std::optional<QString> lastNameValidator(const QString& text);
};
