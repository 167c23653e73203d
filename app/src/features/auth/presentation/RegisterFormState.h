#pragma once

#include "features/auth/data/ValueObjectModel.h"

// The fields of the sign-in and registration forms, each with its validation error.
struct RegisterFormState {
    ValueObjectModel username;
    ValueObjectModel password;
    ValueObjectModel confirmPassword;
    ValueObjectModel name;
    ValueObjectModel lastName;

    bool operator==(const RegisterFormState&) const = default;
};
