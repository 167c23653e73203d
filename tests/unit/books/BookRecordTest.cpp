/*
 * Pins down how book, audio, author, order and download records are read from JSON, written back,
 * and kept in the numbered fields of the box store. Reading JSON forgives a missing or null
 * optional member but refuses one of the wrong type with RecordFormatError, except for the
 * download's file size. The stored form is stricter: a missing book or author field raises
 * BoxStoreError. Several tests send a record through one form and back and compare it with the
 * start.
 */
#include <gtest/gtest.h>

#include <QSvgRenderer>

#include "core/storage/BoxStoreError.h"
#include "features/audio/data/AudioItemModelAdapter.h"
#include "features/audio/data/AudioModel.h"
#include "features/audio/data/AudioModelAdapter.h"
#include "features/authors/data/AuthorModel.h"
#include "features/authors/data/AuthorModelAdapter.h"
#include "features/books/data/BookItemModel.h"
#include "features/books/data/BookModel.h"
#include "features/books/data/BookModelAdapter.h"
#include "features/books/data/BookRemoteDataSource.h"
#include "features/books/data/RecordFormatError.h"
#include "features/payments/data/PaymentModel.h"

namespace book_record_test {

using Json = nlohmann::ordered_json;

namespace {

// All 22 fields are set, so that one lost or swapped on a round trip shows up as a difference.
BookModel fullBook() {
    BookModel book;
    book.id = 17;
    book.authorId = 2;
    book.categoryId = 4;
    book.read = true;
    book.author = QStringLiteral("Сарвозбек Нуриддинов");
    book.lang = "uz";
    book.mtype = "book";
    book.image = "https://shop.test/c/17.png";
    book.thumb = "https://shop.test/c/17-t.png";
    book.updated = "2023-04-01 10:00:00";
    book.entered = "2022-01-01 09:00:00";
    book.title = QStringLiteral("Китоб");
    book.friendlyUrl = "kitob-17";
    book.description = "desc";
    book.contents = "<ol><li>1</li></ol>";
    book.releaseDate = "2021-12-30";
    book.pricesum = "19999";
    book.oldPrice = "30000";
    book.iscampaign = true;
    book.purchased = 1;
    book.isFavorite = true;
    book.downloaded = true;
    return book;
}

}  // namespace

TEST(BookModel, AbsentAndNullMembersTakeTheDefaultsAndFallBacks) {
    struct Case {
        const char* json;
        qint64 id;
        const char* pricesum;
    };
    // Fall-backs work on null as on absence: a null id gives way to media_id 17, while id 3 wins
    // over it. price is used only when pricesum has no value, and with neither the price is the
    // text 0.
    const Case cases[] = {
        {R"({"media_id": 17})", 17, "0"},
        {R"({"id": null, "media_id": 17, "price": "5000"})", 17, "5000"},
        {R"({"id": 3, "media_id": 17, "pricesum": "900", "price": "5000"})", 3, "900"},
        {R"({"pricesum": null, "price": null})", -1, "0"},
        {R"({})", -1, "0"},
    };
    for (const Case& c : cases) {
        const BookModel book = BookModel::fromMap(Json::parse(c.json));
        EXPECT_EQ(book.id, c.id) << c.json;
        EXPECT_EQ(book.pricesum, QString::fromLatin1(c.pricesum)) << c.json;
    }
    const BookModel empty = BookModel::fromMap(
        Json::parse(R"({"title": null, "isFavorite": true, "downloaded": true})"));
    BookEntity expected;  // the empty record, with the price fall-back "0"
    expected.pricesum = "0";
    EXPECT_EQ(BookEntity(empty), expected) << "isFavorite and downloaded are never read";
}

TEST(BookModel, AMemberOfAnotherJsonTypeAbortsTheParse) {
    // Nothing is converted between JSON types: the text 17 is no id, the number 1 is no boolean,
    // 2.5 is no integer, and an array is no record.
    for (const char* json :
         {R"({"title": 5})", R"({"id": "17"})", R"({"purchased": true})", R"({"read": 1})",
          R"({"price": 5000})", R"({"author_id": 2.5})", R"([1, 2])"}) {
        EXPECT_THROW(BookModel::fromMap(Json::parse(json)), RecordFormatError) << json;
    }
    // A bad record is left out of its answer; an answer without a readable list is refused.
    const Json answer =
        Json::parse(R"({"items": [{"id": 1}, {"id": 2, "title": 7}, [3], {"id": 4}]})");
    QList<qint64> kept;
    for (const BookModel& book : BookRemoteDataSource::parseItems(answer))
        kept.append(book.id);
    EXPECT_EQ(kept, (QList<qint64>{1, 4}));
    // The last answer has a list, but neither of its two records is readable, and that is refused
    // too. It differs from the empty list below, which is a valid answer with no books.
    for (const char* json : {R"({"list": []})", R"({"items": {"id": 1}})", R"([{"id": 1}])",
                             R"({"items": [{"id": "1"}, {"title": 2}]})"}) {
        EXPECT_THROW(BookRemoteDataSource::parseItems(Json::parse(json)), RecordFormatError)
            << json;
    }
    EXPECT_TRUE(BookRemoteDataSource::parseItems(Json::parse(R"({"items": []})")).isEmpty());
}

TEST(BookModel, ToMapWritesTwentyOneKeysInOrderAndReadsBack) {
    const BookModel book = fullBook();
    // Json is nlohmann's ordered_json, which keeps keys in the order they were added; the plain
    // json type would sort them and the comparison would fail. Of the 22 fields, downloaded is the
    // one not written.
    const Json map = book.toMap();
    std::vector<std::string> keys;
    for (const auto& [key, value] : map.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "id",           "author_id",  "category_id",  "read",        "author",
                        "lang",         "mtype",      "image",        "thumb",       "updated",
                        "entered",      "title",      "friendly_url", "description", "contents",
                        "release_date", "iscampaign", "old_price",    "pricesum",    "purchased",
                        "isFavorite"}));
    const BookModel back = BookModel::fromMap(Json::parse(book.toJson().toStdString()));
    EXPECT_EQ(back, BookModel(book.copyWith({}, {}, false, false)));  // local flags not read
}

TEST(BookModel, PriceAndDiscountRules) {
    struct Case {
        const char* oldPrice;
        const char* price;
        bool discount;
        int percent;
    };
    // The percentage is the saving over the old price as a whole number: 3000 of 12000 gives 25,
    // and 10001 of 30000 gives 33. An unreadable price counts as 0, which makes the saving 100
    // percent, while an unreadable or infinite old price means no discount. Blanks and line ends
    // around a number are ignored.
    const Case cases[] = {{"", "100", false, 0},       {"abc", "9000", false, 0},
                          {"12000", "9000", true, 25}, {"30000", "19999", true, 33},
                          {"9000", "9000", false, 0},  {"9000", "abc", true, 100},
                          {"inf", "9000", false, 0},   {" 12000 ", "9000\n", true, 25}};
    for (const Case& c : cases) {
        BookEntity book;
        book.oldPrice = QString::fromLatin1(c.oldPrice);
        book.pricesum = QString::fromLatin1(c.price);
        EXPECT_EQ(book.hasDiscount(), c.discount) << c.oldPrice << " / " << c.price;
        EXPECT_EQ(book.getDiscountPercent(), c.percent) << c.oldPrice << " / " << c.price;
    }
}

TEST(BookModel, StoredFormHasAllTwentyTwoFieldsAndAMissingOneIsAnError) {
    BookModelAdapter adapter;
    const BookModel book = fullBook();
    const BoxFields fields = adapter.write(book);
    EXPECT_EQ(adapter.read(fields), book);
    for (int field = 0; field < BookModelAdapter::kFieldCount; ++field) {
        BoxFields damaged = fields;
        damaged.remove(field);
        EXPECT_THROW(adapter.read(damaged), BoxStoreError) << "field " << field;
    }
    BoxFields wrongType = fields;
    wrongType.setString(19, "1");  // purchased is an integer
    EXPECT_THROW(adapter.read(wrongType), BoxStoreError);
}

TEST(AudioRecords, JsonAndStoredFormsOfAudiobooksAndTracks) {
    // The second track has only an id and shows the defaults; the first has tas_ix set but no
    // tasix_url, which reads as an empty text.
    const Json json = Json::parse(R"({"id": 40, "title": "Аудио", "mtype": "audiobook",
        "items": [{"id": 4002, "title": "2-qism", "file_size": 1044, "second": 9, "order": 2,
                   "tas_ix": true, "aws_url": "https://files.test/aws/audio/40/track02.wav"},
                  {"id": 4001}]})");
    const AudioModel audio = AudioModel::fromMap(json);
    ASSERT_EQ(audio.items.size(), 2);
    EXPECT_EQ(audio.pricesum, "") << "no fall-back to price for audiobooks";
    EXPECT_EQ(audio.items[0].getAwsName(), "track02.wav");
    EXPECT_EQ(audio.items[0].tasixUrl, "");
    EXPECT_EQ(audio.items[1].fileSize, -1);
    // An audiobook whose one track has a text for its id is refused, not returned without the
    // track.
    EXPECT_THROW(AudioModel::fromMap(Json::parse(R"({"items": [{"id": "x"}]})")),
                 RecordFormatError);

    AudioModel stored = audio;
    // copyWith sets the track's bookId to 40, a value the track's JSON did not carry, so the round
    // trip has to keep it in the nested tracks too.
    stored.items[0] = stored.items[0].copyWith(true, 40);
    EXPECT_EQ(AudioModelAdapter().read(AudioModelAdapter().write(stored)), stored);

    const AudioItemModel track(audio.items[0].copyWith(true, 40));
    const BoxFields fields = AudioItemModelAdapter().write(track);
    EXPECT_FALSE(fields.contains(6)) << "field 6 is reserved";
    const AudioItemModel back = AudioItemModelAdapter().read(fields);
    EXPECT_EQ(back, track);
    EXPECT_EQ(back.bookId, 40);
    // No audiobook is -1 in memory and null in storage, so the adapter has to translate both ways.
    EXPECT_EQ(AudioItemModelAdapter().read(AudioItemModelAdapter().write(AudioItemModel())).bookId,
              -1)
        << "a track of no audiobook is stored with a null bookId";
}

TEST(AuthorRecords, IdIsRequiredAndTheStoredFormHasElevenFields) {
    // The count is a text in this record: "3" is taken here, while the number 3 in the last bad
    // case below throws.
    const AuthorModel author = AuthorModel::fromMap(
        Json::parse(R"({"id": 14, "author_name": "Ali", "book_count_uz": "3", "photo": null})"));
    EXPECT_EQ(author.bookCountUz, "3");
    EXPECT_EQ(author.photo, "");
    EXPECT_EQ(author.toMap().size(), 11u);
    for (const char* json :
         {R"({"author_name": "Ali"})", R"({"id": "14"})", R"({"id": 14, "book_count_uz": 3})"}) {
        EXPECT_THROW(AuthorModel::fromMap(Json::parse(json)), RecordFormatError) << json;
    }
    const BoxFields fields = AuthorModelAdapter().write(author);
    EXPECT_EQ(AuthorModelAdapter().read(fields), author);
    BoxFields damaged = fields;
    damaged.remove(10);
    EXPECT_THROW(AuthorModelAdapter().read(damaged), BoxStoreError);
}

TEST(OrderRecords, MediaIsRequiredAndWrittenAsJsonTexts) {
    const PaymentModel order = PaymentModel::fromMap(Json::parse(
        R"({"order_id": 4001, "paysys": "c", "media": [{"id": 7, "title": "A", "pricesum": "5"}]})"));
    ASSERT_EQ(order.media.size(), 1);
    const Json map = order.toMap();
    // Each medium is a JSON text inside the JSON, so it has to be parsed a second time before it
    // can be read as a book.
    ASSERT_TRUE(map["media"][0].is_string());
    EXPECT_EQ(BookModel::fromMap(Json::parse(map["media"][0].get<std::string>())).id, 7);
    // map is const, and operator[] on a const object needs the key to exist, so toMap has to write
    // entered even for an order that came without it.
    EXPECT_EQ(map["entered"], "");
    EXPECT_THROW(PaymentModel::fromMap(Json::parse(R"({"order_id": 1})")), RecordFormatError);

    EXPECT_EQ(PaymentEntity::iconFor("y"), "assets/icons/payments/payme.svg");
    EXPECT_EQ(PaymentEntity::iconFor("c"), "assets/icons/payments/click.svg");
    EXPECT_EQ(PaymentEntity::iconFor("zz"), "assets/icons/payments/visa.svg");
    for (const char* paysys : {"c", "j", "y", "u", "n"}) {
        const QString icon = PaymentEntity::iconFor(QString::fromLatin1(paysys));
        // The :/ prefix makes this a Qt resource path, so the icons must be compiled into the test
        // program; a missing or broken SVG leaves the renderer invalid.
        EXPECT_TRUE(QSvgRenderer(QStringLiteral(":/") + icon).isValid()) << icon.toStdString();
    }
}

TEST(BookItemModel, TheFirstPayloadElementOrTheDefaults) {
    const BookItemModel item = BookItemModel::fromResponse(Json::parse(
        R"({"success": true, "payload": [{"tas_ix": true, "tasix_url": "t"}, {"aws_url": "x"}]})"));
    EXPECT_EQ(item, (BookItemEntity{true, "t", ""}));
    EXPECT_EQ(BookItemModel::fromResponse(Json::parse(R"({"payload": []})")), BookItemEntity{});
    EXPECT_EQ(item.toMap().dump(), R"({"tas_ix":true,"tasix_url":"t","aws_url":""})");
}

// The file's size only bounds the download: a size in another form, or none, counts as
// unknown (0) and never makes the record unreadable.
TEST(BookItemModel, TheFileSizeIsANonNegativeIntegerOrUnknown) {
    struct Case {
        const char* member;
        qint64 size;
    };
    const Case cases[] = {
        {R"("file_size": 123456)", 123456}, {R"("file_size": "123456")", 0},
        {R"("file_size": -5)", 0},          {R"("file_size": 1.5)", 0},
        {R"("file_size": null)", 0},        {R"("aws_url": "a")", 0},
    };
    for (const Case& c : cases) {
        const BookItemModel item =
            BookItemModel::fromMap(Json::parse(std::string("{") + c.member + "}"));
        EXPECT_EQ(item.fileSize, c.size) << c.member;
        // An unknown size is left out of the map, as the dump in the test above shows, so 0 is
        // recovered from the missing key; 123456 is written and read back.
        EXPECT_EQ(BookItemModel::fromMap(item.toMap()), item) << c.member;
    }
}

}  // namespace book_record_test
