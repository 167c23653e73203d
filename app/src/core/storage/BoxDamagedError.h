#pragma once

#include "core/storage/BoxStoreError.h"

// A box file whose content cannot be used: it is not a database, its pages are malformed, it
// is some other program's database, or its description does not fit the box. Unlike a file
// that cannot be opened or written (a full disk, a read-only folder, another process holding
// it), trying again will not help; the file has to be set aside.
class BoxDamagedError : public BoxStoreError {
public:
    using BoxStoreError::BoxStoreError;
};
