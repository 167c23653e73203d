/*
 * Reads table of contents rows strictly and writes them as JSON. Where the other row readers fall
 * back to a default, fromRow passes each column through requiredColumn, so a malformed table
 * raises an error instead of yielding entries that point to page 0.
 */
#include "features/reading/data/SectionModel.h"

#include "utils/SqliteError.h"
#include "utils/SqliteStatement.h"

nlohmann::ordered_json SectionModel::toMap() const {
    return {{"_id", id},
            {"pageNumber", pageNumber},
            {"startIndex", startIndex},
            {"name", name.toStdString()}};
}

QString SectionModel::toJson() const {
    return QString::fromStdString(toMap().dump());
}

namespace {

enum class Kind { integer, textOrNull };

// Returns the column's index once its presence and stored type are checked. NULL passes for
// textOrNull alone, so the caller has to test for it before reading the text.
int requiredColumn(const SqliteStatement& row, const char* name, Kind kind) {
    const int column = row.column(name);
    if (column < 0)
        throw SqliteError(QStringLiteral("section: the column %1 is missing").arg(name));
    const bool text = kind != Kind::integer;
    if (kind == Kind::textOrNull && row.isNull(column))
        return column;
    if (text ? !row.isText(column) : !row.isInteger(column)) {
        throw SqliteError(QStringLiteral("section: the column %1 does not hold %2")
                              .arg(QString::fromLatin1(name),
                                   text ? QStringLiteral("a text") : QStringLiteral("an integer")));
    }
    return column;
}

}  // namespace

SectionModel SectionModel::fromRow(const SqliteStatement& row) {
    SectionModel section;
    section.id = row.integer(requiredColumn(row, "_id", Kind::integer));
    section.pageNumber = row.integer(requiredColumn(row, "pageNumber", Kind::integer));
    section.startIndex = row.integer(requiredColumn(row, "startIndex", Kind::integer));
    const int name = requiredColumn(row, "name", Kind::textOrNull);
    if (!row.isNull(name))
        section.name = row.text(name);
    return section;
}
