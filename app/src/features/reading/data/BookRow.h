#pragma once

#include "utils/SqliteStatement.h"

// Reading the columns of a book file's row by name.
namespace book_row {

// The integer of the named column; `fallback` when the column is missing or empty.
inline qint64 integerOr(const SqliteStatement& row, const char* name, qint64 fallback) {
    const int column = row.column(name);
    return column < 0 || row.isNull(column) ? fallback : row.integer(column);
}

inline QString textOr(const SqliteStatement& row, const char* name) {
    const int column = row.column(name);
    return column < 0 || row.isNull(column) ? QString() : row.text(column);
}

}  // namespace book_row
