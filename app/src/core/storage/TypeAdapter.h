#pragma once

#include "core/storage/BoxFields.h"

// Writes and reads one record type as numbered fields. The type id is part of the stored
// format: a record type keeps its id for good, so that files written by one run are read by
// the next. An adapter throws BoxStoreError (through the BoxFields require operations) when a
// stored record does not have its layout.
template <typename T>
class TypeAdapter {
public:
    using Record = T;
    virtual ~TypeAdapter() = default;
    virtual int typeId() const = 0;
    virtual BoxFields write(const T& record) const = 0;
    virtual T read(const BoxFields& fields) const = 0;
};
