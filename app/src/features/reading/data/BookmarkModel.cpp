/*
 * Converts bookmarks from database rows by column name and to JSON, whose keys match the column
 * names and keep the order written here.
 */
#include "features/reading/data/BookmarkModel.h"

#include "features/reading/data/BookRow.h"

nlohmann::ordered_json BookmarkModel::toMap() const {
    return {{"_id", id}, {"pageNumber", pageNumber}, {"name", name.toStdString()}};
}

BookmarkModel BookmarkModel::fromRow(const SqliteStatement& row) {
    BookmarkModel bookmark;
    bookmark.id = book_row::integerOr(row, "_id", 0);
    bookmark.pageNumber = book_row::integerOr(row, "pageNumber", 0);
    bookmark.name = book_row::textOr(row, "name");
    return bookmark;
}
