/*
 * Converts a catalogue record between JSON and the book entity. fromMap() checks that the value is
 * an object, settles the id and the price with their fall-backs, and leaves the rest to
 * readSharedMembers(), which takes the record's name so that other records can use it too. toMap()
 * writes the members under the keys read here, and toJson() turns that into text. A trip through
 * toMap() and fromMap() loses the favourite and downloaded marks.
 */
#include "features/books/data/BookModel.h"

#include "features/books/data/JsonField.h"

namespace {
constexpr const char* kBookRecord = "book";
}

BookModel BookModel::fromMap(const nlohmann::ordered_json& value) {
    const auto& map = JsonField::object(value, kBookRecord);
    BookModel book;
    // The test is for presence, not value, so an id of 0 is kept. With only "media_id": 7 the book
    // gets 7, and with neither key it gets -1.
    const auto id = JsonField::integer(map, "id", kBookRecord);
    book.id = id ? *id : JsonField::integerOr(map, "media_id", kBookRecord, -1);
    readSharedMembers(map, kBookRecord, book);
    // "price" is looked at only when "pricesum" is absent or null, and "0" stands in when both
    // are; a wrong type in an ignored "price" therefore goes unnoticed.
    const auto pricesum = JsonField::text(map, "pricesum", kBookRecord);
    book.pricesum = pricesum ? *pricesum : JsonField::textOr(map, "price", kBookRecord, "0");
    return book;
}

void BookModel::readSharedMembers(const nlohmann::ordered_json& map, const char* record,
                                  BookEntity& into) {
    // These helpers fix the map, the record name and the usual default, so each line below gives
    // little more than its key. They capture by reference and are used only within this call.
    auto integer = [&](const char* key, qint64 fallback) {
        return JsonField::integerOr(map, key, record, fallback);
    };
    auto boolean = [&](const char* key) { return JsonField::booleanOr(map, key, record, false); };
    auto text = [&](const char* key) { return JsonField::textOr(map, key, record); };

    into.authorId = integer("author_id", -1);
    into.categoryId = integer("category_id", -1);
    into.read = boolean("read");
    into.author = text("author");
    into.lang = text("lang");
    into.mtype = text("mtype");
    into.image = text("image");
    into.thumb = text("thumb");
    into.updated = text("updated");
    into.entered = text("entered");
    into.title = text("title");
    into.friendlyUrl = text("friendly_url");
    into.description = text("description");
    into.contents = text("contents");
    into.releaseDate = text("release_date");
    into.oldPrice = text("old_price");
    into.iscampaign = boolean("iscampaign");
    // Read as an integer, unlike the flags above; toMap() and the stored form treat it as one too,
    // so the three have to change together.
    into.purchased = integer("purchased", 0);
}

nlohmann::ordered_json BookModel::toMap() const {
    // ordered_json keeps the keys in the order written here, so moving a line changes the text
    // that toJson() gives.
    return nlohmann::ordered_json{{"id", id},
                                  {"author_id", authorId},
                                  {"category_id", categoryId},
                                  {"read", read},
                                  {"author", author.toStdString()},
                                  {"lang", lang.toStdString()},
                                  {"mtype", mtype.toStdString()},
                                  {"image", image.toStdString()},
                                  {"thumb", thumb.toStdString()},
                                  {"updated", updated.toStdString()},
                                  {"entered", entered.toStdString()},
                                  {"title", title.toStdString()},
                                  {"friendly_url", friendlyUrl.toStdString()},
                                  {"description", description.toStdString()},
                                  {"contents", contents.toStdString()},
                                  {"release_date", releaseDate.toStdString()},
                                  {"iscampaign", iscampaign},
                                  {"old_price", oldPrice.toStdString()},
                                  {"pricesum", pricesum.toStdString()},
                                  {"purchased", purchased},
                                  {"isFavorite", isFavorite}};
}

QString BookModel::toJson() const {
    // toStdString() gives UTF-8, which dump() needs, and fromStdString() reads UTF-8 back, so
    // Cyrillic titles come through whole.
    return QString::fromStdString(toMap().dump());
}
