#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <variant>

// The account forms' field events. In their own namespace: the session state machine has an
// event called UsernameChanged as well.
namespace RegisterFormEvents {

struct UsernameChanged {
    QString text;
};
struct PasswordChanged {
    QString text;
};
struct ConfirmPasswordChanged {
    QString text;
};
struct NameChanged {
    QString text;
};
struct LastNameChanged {
    QString text;
};
// Re-validates before a submit: the credentials (username, password and, unless skipped, the
// confirmation) or the names. onValid is called only when they are all valid, onInvalid
// otherwise. `only` names the fields to check instead ("username", "password",
// "confirmPassword", "name", "lastName"), for a form that has some of them.
struct CheckFields {
    bool checkCredentials = true;
    bool skipConfirmPassword = false;
    std::function<void()> onValid = nullptr;
    std::function<void()> onInvalid = nullptr;
    std::optional<QStringList> only = std::nullopt;
};

}  // namespace RegisterFormEvents

using RegisterFormEvent =
    std::variant<RegisterFormEvents::UsernameChanged, RegisterFormEvents::PasswordChanged,
                 RegisterFormEvents::ConfirmPasswordChanged, RegisterFormEvents::NameChanged,
                 RegisterFormEvents::LastNameChanged, RegisterFormEvents::CheckFields>;
