#pragma once

#include <QString>
#include <functional>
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
// confirmation) or the names. onValid is called only when they are all valid.
struct CheckFields {
    bool checkCredentials = true;
    bool skipConfirmPassword = false;
    std::function<void()> onValid;
};

}  // namespace RegisterFormEvents

using RegisterFormEvent =
    std::variant<RegisterFormEvents::UsernameChanged, RegisterFormEvents::PasswordChanged,
                 RegisterFormEvents::ConfirmPasswordChanged, RegisterFormEvents::NameChanged,
                 RegisterFormEvents::LastNameChanged, RegisterFormEvents::CheckFields>;
