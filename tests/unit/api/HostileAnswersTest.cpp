/*
 * Checks what the API layer makes of answers it cannot read: nesting that is too deep, fields of
 * the wrong type, and one bad record among good ones. The first two tests call JsonDecoder and
 * ServerFailure directly, without a server. The fixture's tests arm a fault for a path prefix on
 * the shared simulator, make the call through a data source, and then compare the returned failure
 * or ids with the captured log. Faults must be armed before the call is made, because a QCoro task
 * starts running as soon as it is created.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ApiTestSupport.h"
#include "AsyncTest.h"
#include "LogCapture.h"
#include "core/data/ApiService.h"
#include "core/data/JsonDecoder.h"
#include "core/storage/BoxStoreError.h"
#include "features/audio/data/AudioRemoteDataSource.h"
#include "features/auth/data/AuthDataSource.h"
#include "features/authors/data/AuthorDataSource.h"
#include "features/books/data/BookRemoteDataSource.h"
#include "features/books/data/RecordFormatError.h"
#include "features/payments/data/PaymentsRemoteDataSource.h"

namespace hostile_answers_test {

using namespace api_test;
using Json = nlohmann::ordered_json;

namespace {

// Wraps the inner text in that many arrays: nested(2, "1") gives [[1]], and 0 levels give the
// inner text alone. The count must not be negative, since it is cast to an unsigned size.
std::string nested(int levels, const std::string& inner = {}) {
    return std::string(static_cast<std::size_t>(levels), '[') + inner +
           std::string(static_cast<std::size_t>(levels), ']');
}

// A call reduced to its failure; nothing when it succeeded.
template <typename T>
QCoro::Task<std::optional<ServerFailure>> failureOf(QCoro::Task<Either<ServerFailure, T>> task) {
    // The task is taken by value, so it lives in this coroutine's frame and stays valid across the
    // suspension. Dropping the success type lets calls with different results share one table of
    // cases.
    const auto result = co_await std::move(task);
    if (result.isLeft())
        co_return result.left();
    co_return std::nullopt;
}

// A list answer reduced to the ids it gave, in order.
template <typename Record>
QCoro::Task<QList<qint64>> idsOf(QCoro::Task<Either<ServerFailure, QList<Record>>> task) {
    const auto result = co_await std::move(task);
    QList<qint64> ids;
    if (result.isLeft()) {
        // ADD_FAILURE is used because the fatal ASSERT macros contain a plain return, which a
        // coroutine does not allow. The test is marked as failed and goes on with an empty list.
        ADD_FAILURE() << result.left().message.toStdString() << " / "
                      << result.left().detail.toStdString();
        co_return ids;
    }
    for (const Record& record : result.right())
        ids.append(record.id);
    co_return ids;
}

class HostileAnswersTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetSimulatorAndLanguage();
        // Collects the error answers the service would report, so a test can also prove that
        // nothing was reported.
        api.setErrorReporter([this](const ApiService::ErrorAnswer& a) { reported.push_back(a); });
    }
    // A test that stops early at an ASSERT can leave a fault armed, and the simulator would carry
    // it into the next test.
    void TearDown() override { simulator.clearFaults(); }

    // Looked up at each call, so it follows the language that SetUp has put in place.
    QString formatError() const { return trKey("toast.format_error"); }

    SimulatorProcess& simulator = SimulatorProcess::shared();
    ApiService api{simulatorConfig(), [] { return QStringLiteral("demo-token"); }};
    std::vector<ApiService::ErrorAnswer> reported;
};

}  // namespace

TEST(JsonDecoder, NestingBeyondSixtyFourLevelsIsRefusedBeforeParsing) {
    struct Case {
        const char* name;
        std::string text;
        int depth;
    };
    // Depth counts open brackets of both kinds outside texts. The mixed case opens {, [, {, {, [
    // and so gives 5. In the last case the text is a single escaped backslash, so the quote after
    // it does close the text and the brackets that follow count: 3. A scan that took that quote as
    // escaped would miss them.
    const std::vector<Case> cases{
        {"a bare value", "42", 0},
        {"the deepest accepted", nested(64), 64},
        {"one level too deep", nested(65), 65},
        {"objects and arrays together", R"({"a": [{"b": {"c": []}}]})", 5},
        {"brackets inside a text", "[\"" + std::string(100, '[') + "\"]", 1},
        {"an escaped quote keeps the text open", R"(["\"[[[[", {}])", 2},
        {"a text ending in a backslash", R"(["\\", [[]]])", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JsonDecoder::nestingDepth(c.text), c.depth);
        const QByteArray bytes = QByteArray::fromStdString(c.text);
        // Sorts the cases by the limit itself: 64 levels must parse and 65 must throw the same
        // exception type as malformed JSON, so callers need one handler for both.
        if (c.depth <= JsonDecoder::kMaxDepth)
            EXPECT_NO_THROW(JsonDecoder::decode(bytes));
        else
            EXPECT_THROW(JsonDecoder::decode(bytes), Json::parse_error);
    }
    // Far beyond: refused as quickly, and nothing deep is ever built.
    EXPECT_THROW(JsonDecoder::decode(QByteArray::fromStdString(nested(300000))), Json::parse_error);
}

TEST(ServerFailureText, AnExceptionIsShownAsASentenceAndKeptAsTheDetail) {
    Localization::instance().init(nullptr);
    std::string typeError;
    try {
        (void)Json("abc").get<int>();
    } catch (const std::exception& error) {
        typeError = error.what();
    }
    struct Case {
        const char* name;
        std::function<ServerFailure()> make;
        const char* key;
        QString detail;
    };
    // The exception's type picks the sentence, and its what() text is kept word for word as the
    // detail. Paths and SQL therefore stay out of the message shown to the user. A JSON error and
    // an unreadable record share one sentence.
    const std::vector<Case> cases{
        {"a JSON type error",
         [&] { return ServerFailure::fromException(Json::type_error::create(302, "x", nullptr)); },
         "toast.format_error", "[json.exception.type_error.302] x"},
        {"an unreadable record",
         [] {
             return ServerFailure::fromException(
                 RecordFormatError("download record: \"tas_ix\" should be a boolean"));
         },
         "toast.format_error", "download record: \"tas_ix\" should be a boolean"},
        {"a store that cannot be written",
         [] {
             return ServerFailure::fromException(
                 BoxStoreError("books: cannot write /home/u/.local/share/books.hive"));
         },
         "toast.storage_error", "books: cannot write /home/u/.local/share/books.hive"},
        {"anything else",
         [] {
             return ServerFailure::fromException(
                 std::runtime_error("INSERT INTO pages VALUES (?): disk I/O error"));
         },
         "toast.something_went_wrong", "INSERT INTO pages VALUES (?): disk I/O error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ServerFailure failure = c.make();
        EXPECT_EQ(failure.message, trKey(c.key));
        // Guards the comparison above, which would also hold if a missing translation came back as
        // its own key on both sides.
        EXPECT_NE(failure.message, QString::fromLatin1(c.key)) << "no translation";
        EXPECT_EQ(failure.detail, c.detail);
    }
    // The one literal text here: it pins the start-up language, which comparing trKey with trKey
    // cannot do.
    EXPECT_EQ(trKey("toast.format_error"), "Format xatoligi");
}

TEST_F(HostileAnswersTest, DeeplyNestedAnswersAreAFormatErrorAndNotReported) {
    LogCapture log("ebook.api");
    AuthDataSource auth(api, [] { return QStringLiteral("2.0.3"); });
    const Json demo{{"username", "demo@varaqon.uz"}, {"password", "demo12345"}};
    BookRemoteDataSource catalogue(api);
    struct Case {
        const char* name;
        const char* prefix;
        const char* fault;
        // Held as a function so that the request goes out when the loop calls it, after the fault
        // is armed. A task stored in the table would already have been sent.
        std::function<QCoro::Task<std::optional<ServerFailure>>()> call;
    };
    const std::vector<Case> cases{
        {"an error answer to the sign-in", "/api/v2/auth", "deep-json",
         [&] { return failureOf(auth.login(demo)); }},
        {"a sign-in answer with a deep payload", "/api/v2/auth", "deep-json:payload",
         [&] { return failureOf(auth.login(demo)); }},
        {"a catalogue with deep items", "/api/v2/media", "deep-json:payload",
         [&] { return failureOf(catalogue.getBooks()); }},
        {"the social sign-in check", "/site/zenvoro/newapi/checkstate", "deep-json:payload",
         [&] {
             return failureOf(api.socialLogin({{QStringLiteral("state"), "x"}}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the line logged for an earlier case would satisfy the check for a later
        // one.
        log.clear();
        simulator.armFault(QString::fromLatin1(c.prefix), QString::fromLatin1(c.fault));
        const std::optional<ServerFailure> failure = await(c.call());
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->message, formatError());
        // The user's sentence is the same for other unreadable answers, so the log is what shows
        // that depth was the cause.
        EXPECT_TRUE(log.lines().join('\n').contains("nested deeper than 64 levels"))
            << log.lines().join('\n').toStdString();
    }
    EXPECT_TRUE(reported.empty()) << "an answer that cannot be read is not reported";

    // The same simulator answers normally again.
    ASSERT_TRUE(await(auth.login(demo)).isRight());
}

TEST_F(HostileAnswersTest, ABadRecordIsLeftOutAndTheGoodOnesAreKept) {
    BookRemoteDataSource catalogue(api);
    AuthorDataSource authors(api);
    AudioRemoteDataSource audio(api);
    PaymentsRemoteDataSource payments(api);
    const auto audiobooks = await(catalogue.getBooks(QStringLiteral("audiobook")));
    // The emptiness check runs only when the call succeeded, and the ASSERT stops the test before
    // first() could be called on an empty list.
    ASSERT_TRUE(audiobooks.isRight() && !audiobooks.right().isEmpty());
    const qint64 audiobook = audiobooks.right().first().id;

    struct Case {
        const char* name;
        const char* prefix;
        std::function<QCoro::Task<QList<qint64>>()> ids;
    };
    // The names are more than labels: each is the text the log line must begin with after
    // "warning: ", so renaming one breaks the check below.
    const std::vector<Case> cases{
        {"media answer", "/api/v2/media", [&] { return idsOf(catalogue.getBooks()); }},
        {"author answer", "/api/v2/author", [&] { return idsOf(authors.getAuthors()); }},
        {"audiobook", "/api/v1/audio",
         [&]() -> QCoro::Task<QList<qint64>> {
             // A coroutine lambda reads its captures through the closure object, which must
             // outlive the suspension. The cases table keeps each closure alive until await has
             // finished. The tracks sit inside one audiobook answer, so idsOf does not fit.
             const auto answer = co_await audio.getAudioDetails(audiobook);
             QList<qint64> ids;
             if (answer.isLeft())
                 ADD_FAILURE() << answer.left().detail.toStdString();
             else
                 for (const AudioItemEntity& track : answer.right().items)
                     ids.append(track.id);
             co_return ids;
         }},
        {"order history", "/api/v2/user/order-history",
         [&]() -> QCoro::Task<QList<qint64>> {
             // Written out because these records are identified by orderId, where idsOf reads id.
             const auto answer = co_await payments.getPayments();
             QList<qint64> ids;
             if (answer.isLeft())
                 ADD_FAILURE() << answer.left().detail.toStdString();
             else
                 for (const PaymentModel& order : answer.right())
                     ids.append(order.orderId);
             co_return ids;
         }},
    };
    LogCapture log("ebook.api");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The undisturbed answer is taken first as the measure. With the fault armed, the same ids
        // must come back in the same order, so the bad record neither removes nor moves a good
        // one.
        const QList<qint64> whole = await(c.ids());
        ASSERT_GE(whole.size(), 1);
        log.clear();
        simulator.armFault(QString::fromLatin1(c.prefix), QStringLiteral("bad-record"));
        EXPECT_EQ(await(c.ids()), whole);
        const QStringList lines = log.lines();
        // One refused record gives exactly one log line, which also makes reading lines[0] below
        // valid.
        ASSERT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
        // The copy of the middle record, put before it, names its place and why it was refused.
        const QString which = QStringLiteral("warning: %1: record %2 of %3")
                                  .arg(QString::fromLatin1(c.name))
                                  .arg(whole.size() / 2 + 1)
                                  .arg(whole.size() + 1);
        // For four good records the copy is expected as record 4 / 2 + 1 = 3 of 5; for a single
        // one, as record 1 of 2.
        EXPECT_TRUE(lines[0].startsWith(which)) << lines[0].toStdString();
        EXPECT_TRUE(lines[0].contains(" left out: ") && lines[0].contains("should be"))
            << lines[0].toStdString();
    }
}

// Here the answer is one record and not a list, so there is nothing to keep and the whole call
// fails.
TEST_F(HostileAnswersTest, ADownloadRecordOfTheWrongTypesShowsTheFormatSentence) {
    LogCapture log("ebook.api");
    BookRemoteDataSource catalogue(api);
    simulator.armFault(QStringLiteral("/api/v2/download"), QStringLiteral("wrong-types"));
    const auto record = await(catalogue.getDownloadData(185));
    ASSERT_TRUE(record.isLeft());
    EXPECT_EQ(record.left().message, formatError());
    // The detail names the field at fault, while the message stays the general sentence.
    EXPECT_TRUE(record.left().detail.contains("tas_ix")) << record.left().detail.toStdString();
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines()[0].contains("\"tas_ix\" should be a boolean"))
        << "the detail goes to the log: " << log.lines()[0].toStdString();
}

}  // namespace hostile_answers_test
