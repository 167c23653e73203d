/*
 * Turns a row of a book's pages into an entity, rewriting the markup as UTF-8 bytes before the
 * single conversion to QString.
 */
#include "features/reading/data/BookContentModel.h"

#include "features/reading/data/BookRow.h"

QByteArray BookContentModel::rewriteText(QByteArray html) {
    if (!html.contains('<'))
        return html;
    // Tags match exactly as written here, so one with attributes stays; "a<sub>1</sub>" becomes
    // "a1".
    html.replace("<carabic>", "<span dir='rtl' lang='ar' style='font-family:MeQuran'>");
    html.replace("</carabic>", "</span>");
    html.replace("<sub>", "");
    html.replace("</sub>", "");
    return html;
}

nlohmann::ordered_json BookContentModel::toMap() const {
    return {{"page_id", pageId}, {"text", text.toStdString()}};
}

BookContentModel BookContentModel::fromRow(const SqliteStatement& row) {
    const int text = row.column("text");
    QByteArray html = text < 0 || row.isNull(text) ? QByteArray() : row.utf8(text);
    return BookContentModel(book_row::integerOr(row, "page_id", 0),
                            QString::fromUtf8(rewriteText(std::move(html))));
}
