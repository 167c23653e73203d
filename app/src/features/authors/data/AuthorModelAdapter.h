#pragma once

#include "core/storage/TypeAdapter.h"
#include "features/authors/data/AuthorModel.h"

// The stored form of an author (box "authors", type id 1): fields 0 to 10 in the order of
// the JSON keys, all required when read.
class AuthorModelAdapter : public TypeAdapter<AuthorModel> {
public:
    static constexpr int kTypeId = 1;

    int typeId() const override { return kTypeId; }
    BoxFields write(const AuthorModel& author) const override;
    AuthorModel read(const BoxFields& fields) const override;
};
