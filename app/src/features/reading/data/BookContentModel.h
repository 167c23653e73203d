#pragma once

#include <nlohmann/json.hpp>

#include "features/reading/domain/BookContentEntity.h"

class SqliteStatement;

// A page as stored in the "content" table.
class BookContentModel : public BookContentEntity {
public:
    BookContentModel() = default;
    BookContentModel(qint64 pageId, QString text) : BookContentEntity{pageId, std::move(text)} {}

    // A row of "select * from content"; the book_id column is not read, a page without text
    // is an empty page.
    static BookContentModel fromRow(const SqliteStatement& row);

    // Arabic passages are marked with the book files' own element carabic; they become
    // right-to-left spans in the Arabic font, and footnote sub elements are dropped (their
    // text stays).
    static QByteArray rewriteText(QByteArray html);

    nlohmann::ordered_json toMap() const;
};
