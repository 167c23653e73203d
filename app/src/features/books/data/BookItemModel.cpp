#include "features/books/data/BookItemModel.h"

#include "features/books/data/JsonField.h"

namespace {
constexpr const char* kDownloadRecord = "download record";
}

BookItemModel BookItemModel::fromMap(const nlohmann::ordered_json& value) {
    const auto& map = JsonField::object(value, kDownloadRecord);
    BookItemModel item;
    item.tasIx = JsonField::booleanOr(map, "tas_ix", kDownloadRecord, false);
    item.tasixUrl = JsonField::textOr(map, "tasix_url", kDownloadRecord);
    item.awsUrl = JsonField::textOr(map, "aws_url", kDownloadRecord);
    return item;
}

BookItemModel BookItemModel::fromResponse(const nlohmann::ordered_json& envelope) {
    const auto& map = JsonField::object(envelope, "answer");
    const auto* payload = JsonField::list(map, "payload", "answer");
    if (!payload || payload->empty())
        return BookItemModel();
    return fromMap(payload->front());
}

nlohmann::ordered_json BookItemModel::toMap() const {
    return {{"tas_ix", tasIx},
            {"tasix_url", tasixUrl.toStdString()},
            {"aws_url", awsUrl.toStdString()}};
}
