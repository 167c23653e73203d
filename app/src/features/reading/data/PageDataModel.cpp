/*
 * Builds the reading position from a row by column name; a missing or NULL column leaves 0.
 */
#include "features/reading/data/PageDataModel.h"

#include "features/reading/data/BookRow.h"

PageDataModel PageDataModel::fromRow(const SqliteStatement& row) {
    PageDataModel data;
    data.id = book_row::integerOr(row, "id", 0);
    data.pageIndex = book_row::integerOr(row, "page_index", 0);
    data.scrollPosition = book_row::integerOr(row, "scroll_position", 0);
    return data;
}
