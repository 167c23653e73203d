/*
 * Converts an author between its JSON record and the model. Both directions use the same key
 * names, so a renamed key has to change in fromMap() and toMap() together.
 */
#include "features/authors/data/AuthorModel.h"

#include "features/books/data/JsonField.h"
#include "features/books/data/RecordFormatError.h"

namespace {
constexpr const char* kAuthorRecord = "author";
}

AuthorModel AuthorModel::fromMap(const nlohmann::ordered_json& value) {
    const auto& map = JsonField::object(value, kAuthorRecord);
    auto text = [&map](const char* key) { return JsonField::textOr(map, key, kAuthorRecord); };
    // The id comes back as an optional, so a missing one is told apart from 0 and rejected before
    // a model is built.
    const auto id = JsonField::integer(map, "id", kAuthorRecord);
    if (!id)
        throw RecordFormatError(QStringLiteral("author: \"id\" is missing"));
    AuthorModel author;
    author.id = *id;
    author.authorName = text("author_name");
    author.photo = text("photo");
    author.thumb = text("thumb");
    author.content = text("content");
    // The counts are kept as text, like the names, and are not parsed into numbers.
    author.bookCountRu = text("book_count_ru");
    author.bookCountUz = text("book_count_uz");
    author.bookCountQq = text("book_count_qq");
    author.audioCountRu = text("audio_count_ru");
    author.audioCountUz = text("audio_count_uz");
    author.audioCountQq = text("audio_count_qq");
    return author;
}

nlohmann::ordered_json AuthorModel::toMap() const {
    // ordered_json keeps the insertion order, so the order of this list is the order toJson()
    // prints, starting with "id".
    return {{"id", id},
            {"author_name", authorName.toStdString()},
            {"photo", photo.toStdString()},
            {"thumb", thumb.toStdString()},
            {"content", content.toStdString()},
            {"book_count_ru", bookCountRu.toStdString()},
            {"book_count_uz", bookCountUz.toStdString()},
            {"book_count_qq", bookCountQq.toStdString()},
            {"audio_count_ru", audioCountRu.toStdString()},
            {"audio_count_uz", audioCountUz.toStdString()},
            {"audio_count_qq", audioCountQq.toStdString()}};
}

QString AuthorModel::toJson() const {
    return QString::fromStdString(toMap().dump());
}
