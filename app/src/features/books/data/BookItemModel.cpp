/*
 * Converts a download record between JSON and its entity. fromResponse() unwraps the answer
 * envelope and passes the first payload element to fromMap(), which reads the members through
 * JsonField; toMap() writes them back under the same keys. The file size alone swallows a format
 * error and falls to 0.
 */
#include "features/books/data/BookItemModel.h"

#include <algorithm>

#include "features/books/data/JsonField.h"
#include "features/books/data/RecordFormatError.h"

namespace {

constexpr const char* kDownloadRecord = "download record";

// The size only bounds the transfer: one given in another form counts as none, and the
// download goes on under the ceiling for files of unknown size.
qint64 fileSizeOf(const nlohmann::ordered_json& map) {
    try {
        // A negative size is clamped: -5 becomes 0, the same as an absent one.
        return std::max<qint64>(0, JsonField::integerOr(map, "file_size", kDownloadRecord, 0));
    } catch (const RecordFormatError&) {
        return 0;
    }
}

}  // namespace

BookItemModel BookItemModel::fromMap(const nlohmann::ordered_json& value) {
    const auto& map = JsonField::object(value, kDownloadRecord);
    BookItemModel item;
    item.tasIx = JsonField::booleanOr(map, "tas_ix", kDownloadRecord, false);
    item.tasixUrl = JsonField::textOr(map, "tasix_url", kDownloadRecord);
    item.awsUrl = JsonField::textOr(map, "aws_url", kDownloadRecord);
    item.fileSize = fileSizeOf(map);
    return item;
}

BookItemModel BookItemModel::fromResponse(const nlohmann::ordered_json& envelope) {
    const auto& map = JsonField::object(envelope, "answer");
    const auto* payload = JsonField::list(map, "payload", "answer");
    // A missing list comes as a null pointer and an empty one has no front(), so both are caught
    // before the first element is taken.
    if (!payload || payload->empty())
        return BookItemModel();
    return fromMap(payload->front());
}

nlohmann::ordered_json BookItemModel::toMap() const {
    nlohmann::ordered_json map = {{"tas_ix", tasIx},
                                  {"tasix_url", tasixUrl.toStdString()},
                                  {"aws_url", awsUrl.toStdString()}};
    // An unknown size is left out rather than written as 0; fromMap() reads the missing key back
    // as 0.
    if (fileSize > 0)
        map["file_size"] = fileSize;
    return map;
}
