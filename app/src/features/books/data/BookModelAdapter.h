#pragma once

#include "core/storage/TypeAdapter.h"
#include "features/books/data/BookModel.h"

// The stored form of a book record (box "books", type id 0): 22 numbered fields, 0 to 21,
// all required when read.
class BookModelAdapter : public TypeAdapter<BookModel> {
public:
    static constexpr int kTypeId = 0;
    static constexpr int kFieldCount = 22;

    int typeId() const override { return kTypeId; }
    BoxFields write(const BookModel& book) const override;
    BookModel read(const BoxFields& fields) const override;

    // Fields 0 to 21, shared with the audiobook record, which adds its tracks after them.
    static void writeFields(const BookEntity& book, BoxFields& fields);
    static BookEntity readFields(const BoxFields& fields);
};
