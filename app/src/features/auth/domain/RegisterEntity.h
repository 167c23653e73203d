#pragma once

#include <QString>

#include "features/auth/domain/AuthEntity.h"

// A registration request: the sign-in fields plus the person's data.
struct RegisterEntity : AuthEntity {
    QString confirmPassword;
    QString firstName;
    QString lastName;
    QString city;

    bool operator==(const RegisterEntity&) const = default;
};
