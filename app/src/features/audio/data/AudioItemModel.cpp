/*
 * Converts a track between the server's JSON object and the AudioItemModel fields, member by
 * member in both directions. Reading supplies -1 for a missing number and false for a missing
 * flag, so a sparse object still gives a usable track.
 */
#include "features/audio/data/AudioItemModel.h"

#include "features/books/data/JsonField.h"

namespace {
constexpr const char* kTrackRecord = "track";
}

AudioItemModel AudioItemModel::fromMap(const nlohmann::ordered_json& value) {
    const auto& map = JsonField::object(value, kTrackRecord);
    AudioItemModel item;
    item.id = JsonField::integerOr(map, "id", kTrackRecord, -1);
    item.fileSize = JsonField::integerOr(map, "file_size", kTrackRecord, -1);
    item.second = JsonField::integerOr(map, "second", kTrackRecord, -1);
    item.order = JsonField::integerOr(map, "order", kTrackRecord, -1);
    item.tasIx = JsonField::booleanOr(map, "tas_ix", kTrackRecord, false);
    item.title = JsonField::textOr(map, "title", kTrackRecord);
    item.tasixUrl = JsonField::textOr(map, "tasix_url", kTrackRecord);
    item.awsUrl = JsonField::textOr(map, "aws_url", kTrackRecord);
    return item;
}

// Also writes bookId and isSaved, which fromMap does not read: a track sent through toMap and back
// has bookId -1 and isSaved false again.
nlohmann::ordered_json AudioItemModel::toMap() const {
    return {{"id", id},
            {"file_size", fileSize},
            {"second", second},
            {"order", order},
            {"tas_ix", tasIx},
            {"title", title.toStdString()},
            {"tasix_url", tasixUrl.toStdString()},
            {"aws_url", awsUrl.toStdString()},
            {"bookId", bookId},
            {"isSaved", isSaved}};
}
