/*
 * Turns a JSON asset into book records. records() loads the file on first use and keeps the result
 * for the life of the process, parse() checks the outer array, and record() maps one item. A
 * single bad item makes the whole parse throw; records() then logs the message and keeps an empty
 * list, with no later retry.
 */
#include "features/sarvoz/data/ReadingSystemList.h"

#include <QFile>
#include <exception>
#include <nlohmann/json.hpp>

#include "features/books/data/JsonField.h"
#include "features/books/data/RecordFormatError.h"

namespace {

constexpr const char* kReadingSystemRecord = "reading system record";

BookEntity record(const nlohmann::ordered_json& value) {
    const auto& map = JsonField::object(value, kReadingSystemRecord);
    const auto id = JsonField::integer(map, "id", kReadingSystemRecord);
    const auto stage = JsonField::integer(map, "category_id", kReadingSystemRecord);
    if (!id || !stage)
        throw RecordFormatError(QStringLiteral("reading system: a record lacks its id or stage"));
    BookEntity book;
    book.id = *id;
    book.categoryId = *stage;
    book.title = JsonField::textOr(map, "title", kReadingSystemRecord);
    book.author = ReadingSystemList::kFeaturedAuthorName;
    return book;  // author id -1, not purchased, every flag false
}

}  // namespace

QList<BookEntity> ReadingSystemList::parse(const QByteArray& json) {
    // Malformed text throws nlohmann's own exception, not RecordFormatError, which is why
    // records() catches std::exception.
    const auto list =
        nlohmann::ordered_json::parse(json.constData(), json.constData() + json.size());
    if (!list.is_array())
        throw RecordFormatError(QStringLiteral("reading system: the list is not an array"));
    QList<BookEntity> records;
    for (const auto& item : list)
        records.append(record(item));
    return records;
}

const QList<BookEntity>& ReadingSystemList::records() {
    // A local static is initialised once, even with several threads calling, and the returned
    // reference stays valid until the program ends.
    static const QList<BookEntity> list = [] {
        QFile file(kAssetPath);
        // A file that does not open gives an empty list without a log line.
        if (!file.open(QIODevice::ReadOnly))
            return QList<BookEntity>();
        try {
            return parse(file.readAll());
        } catch (const std::exception& error) {
            qWarning("reading system: %s", error.what());
            return QList<BookEntity>();
        }
    }();
    return list;
}
