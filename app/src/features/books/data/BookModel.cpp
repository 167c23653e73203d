#include "features/books/data/BookModel.h"

#include "features/books/data/JsonField.h"

namespace {
constexpr const char* kRecord = "book";
}

BookModel BookModel::fromMap(const nlohmann::ordered_json& value) {
    const auto& map = JsonField::object(value, kRecord);
    auto integer = [&map](const char* key, qint64 fallback) {
        return JsonField::integerOr(map, key, kRecord, fallback);
    };
    auto boolean = [&map](const char* key) {
        return JsonField::booleanOr(map, key, kRecord, false);
    };
    auto text = [&map](const char* key) { return JsonField::textOr(map, key, kRecord); };

    BookModel book;
    const auto id = JsonField::integer(map, "id", kRecord);
    book.id = id ? *id : integer("media_id", -1);
    book.authorId = integer("author_id", -1);
    book.categoryId = integer("category_id", -1);
    book.read = boolean("read");
    book.author = text("author");
    book.lang = text("lang");
    book.mtype = text("mtype");
    book.image = text("image");
    book.thumb = text("thumb");
    book.updated = text("updated");
    book.entered = text("entered");
    book.title = text("title");
    book.friendlyUrl = text("friendly_url");
    book.description = text("description");
    book.contents = text("contents");
    book.releaseDate = text("release_date");
    const auto pricesum = JsonField::text(map, "pricesum", kRecord);
    book.pricesum = pricesum ? *pricesum : JsonField::textOr(map, "price", kRecord, "0");
    book.oldPrice = text("old_price");
    book.iscampaign = boolean("iscampaign");
    book.purchased = integer("purchased", 0);
    return book;
}

nlohmann::ordered_json BookModel::toMap() const {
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
    return QString::fromStdString(toMap().dump());
}
