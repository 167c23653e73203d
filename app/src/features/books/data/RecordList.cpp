/*
 * Takes the list out of an answer and reports the records that the reading template could not use.
 * items() throws before a record is read, skipped() only logs so that the loop can go on, and
 * noneReadable() ends the read with an exception when a list with records gave none.
 */
#include "features/books/data/RecordList.h"

#include "core/LogCategories.h"
#include "features/books/data/JsonField.h"

namespace {

// The record's "id" as the server wrote it, when it is a plain value; shortened, as it may be
// anything.
QString idOf(const nlohmann::ordered_json& item) {
    if (!item.is_object())
        return {};
    const auto id = item.find("id");
    // An object or list as id is treated like a missing one; a null id is a plain value and is
    // shown as null.
    if (id == item.end() || !id->is_primitive())
        return {};
    constexpr qsizetype kLongest = 40;
    // By default dump() throws on invalid UTF-8. Replacing the bad bytes keeps the logging of one
    // record from ending the whole read. A text id keeps its quotes.
    const QString text = QString::fromStdString(
        id->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    return text.size() > kLongest ? text.left(kLongest) + QStringLiteral("...") : text;
}

}  // namespace

const RecordList::Json& RecordList::items(const Json& body, const char* answer) {
    const auto& map = JsonField::object(body, answer);
    const Json* list = JsonField::list(map, "items", answer);
    // Only an absent or null member gets here; one of another type has already thrown in
    // JsonField::list.
    if (!list)
        throw RecordFormatError(
            QStringLiteral("%1: \"items\" is missing").arg(QLatin1String(answer)));
    return *list;
}

void RecordList::skipped(const char* answer, const Json& item, std::size_t index, std::size_t count,
                         const std::exception& reason) {
    const QString id = idOf(item);
    // One pass over the pattern: the server's text may itself hold "%1".
    qCWarning(lcApi).noquote() << QStringLiteral("%1: record %2 of %3%4 left out: %5")
                                      .arg(QLatin1String(answer), QString::number(index + 1),
                                           QString::number(count),
                                           id.isEmpty()
                                               ? QString()
                                               : QStringLiteral(" (id ") + id + QLatin1Char(')'),
                                           QString::fromUtf8(reason.what()));
}

void RecordList::noneReadable(const char* answer, std::size_t count) {
    throw RecordFormatError(QStringLiteral("%1: none of its %2 records can be read")
                                .arg(QLatin1String(answer))
                                .arg(count));
}
