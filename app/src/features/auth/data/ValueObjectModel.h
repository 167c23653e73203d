#pragma once

#include "features/auth/domain/ValueObjectEntity.h"

// A form field's text and its validation error.
struct ValueObjectModel : ValueObjectEntity {
    bool operator==(const ValueObjectModel&) const = default;
};
