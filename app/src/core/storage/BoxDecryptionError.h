#pragma once

#include "core/storage/BoxStoreError.h"

// An encrypted box whose content does not authenticate under the given key: the box was
// written with another key, or its file was altered.
class BoxDecryptionError : public BoxStoreError {
public:
    using BoxStoreError::BoxStoreError;
};
