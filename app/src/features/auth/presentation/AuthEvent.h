#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <variant>

#include "features/auth/data/ChangingUsernameModel.h"
#include "features/auth/data/LoginModel.h"
#include "features/auth/data/RegisterModel.h"
#include "features/auth/domain/SSOEnum.h"
#include "features/auth/presentation/AuthCallbacks.h"

// The session state machine's events. In their own namespace: the registration form has an
// event called UsernameChanged as well.
namespace AuthEvents {

// Restores the session stored by an earlier run; sent once at start.
struct UserChecked {};
struct Login {
    LoginModel model;
    AuthCallbacks callbacks;
};
struct Register {
    RegisterModel model;
    AuthCallbacks callbacks;
};
// A failed sign-out keeps the session; onError lets the question that asked show why.
struct Logout {
    std::function<void()> onSuccess;
    std::function<void(const QString& message)> onError = nullptr;
};
struct ForgotPassword {
    QString username;
    AuthCallbacks callbacks;
};
// The code of a forgotten-password confirmation.
struct ConfirmPassword {
    QString code;
    AuthCallbacks callbacks;
};
// The model gives the password for the sign-in that follows a confirmed registration.
struct ConfirmRegister {
    std::optional<RegisterModel> model;
    QString code;
    AuthCallbacks callbacks;
};
struct ResetPassword {
    QString password;
    QString oldPassword;
    AuthCallbacks callbacks;
};
struct SocialLogin {
    SSOEnum type = SSOEnum::facebook;
    QString state;
    AuthCallbacks callbacks;
};
struct SocialLoginCancelled {};
struct UsernameChanged {
    ChangingUsernameModel model;
    AuthCallbacks callbacks;
};
struct ConfirmChangingUsername {
    QString code;
    AuthCallbacks callbacks;
};
struct Deleted {
    AuthCallbacks callbacks;
};
struct ConfirmationDelete {
    QString code;
    AuthCallbacks callbacks;
};

}  // namespace AuthEvents

using AuthEvent =
    std::variant<AuthEvents::UserChecked, AuthEvents::Login, AuthEvents::Register,
                 AuthEvents::Logout, AuthEvents::ForgotPassword, AuthEvents::ConfirmPassword,
                 AuthEvents::ConfirmRegister, AuthEvents::ResetPassword, AuthEvents::SocialLogin,
                 AuthEvents::SocialLoginCancelled, AuthEvents::UsernameChanged,
                 AuthEvents::ConfirmChangingUsername, AuthEvents::Deleted,
                 AuthEvents::ConfirmationDelete>;
