#pragma once

#include <QString>
#include <optional>

#include "core/enums/SubmissionStatus.h"
#include "features/auth/data/UserModel.h"
#include "features/auth/domain/AuthenticationStatus.h"

// The session: who is signed in, and the progress of the last account request.
struct AuthState {
    SubmissionStatus status = SubmissionStatus::initial;
    // The username a pending confirmation works on (registration, forgotten password,
    // username change).
    QString username;
    std::optional<UserModel> user;  // present means signed in
    AuthenticationStatus authenticationStatus = AuthenticationStatus::unauthenticated;

    bool operator==(const AuthState&) const = default;

    // The fields a copy replaces; `user` holds the new (possibly absent) user when set.
    struct Changes {
        std::optional<SubmissionStatus> status = std::nullopt;
        std::optional<QString> username = std::nullopt;
        std::optional<std::optional<UserModel>> user = std::nullopt;
        std::optional<AuthenticationStatus> authenticationStatus = std::nullopt;
    };

    AuthState copyWith(const Changes& changes) const {
        AuthState copy = *this;
        if (changes.status)
            copy.status = *changes.status;
        if (changes.username)
            copy.username = *changes.username;
        if (changes.user)
            copy.user = *changes.user;
        if (changes.authenticationStatus)
            copy.authenticationStatus = *changes.authenticationStatus;
        return copy;
    }

    // The value for Changes::user (spelled out: an optional of an optional is easy to misread).
    static std::optional<std::optional<UserModel>> setUser(std::optional<UserModel> user) {
        return std::optional<std::optional<UserModel>>(std::in_place, std::move(user));
    }
};
