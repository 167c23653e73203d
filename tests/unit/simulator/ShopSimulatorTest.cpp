/*
 * Checks the simulator that stands in for the shop, file and chat servers, so that other tests can
 * rely on its answers. Most tests use the one shared process, and therefore clear the faults,
 * requests or messages they depend on. Those that need command-line options start a process of
 * their own. Answers are checked as JSON, as raw bytes, or by writing a served book to a temporary
 * folder and opening it with SQLite.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "SimulatorProcess.h"

namespace shop_simulator_test {

namespace {

using Json = nlohmann::ordered_json;

// A wrong status is recorded but does not stop the test. The last argument of parse turns off
// exceptions, so a body that is not JSON gives a discarded value and the caller's own checks fail
// instead.
Json getJson(SimulatorProcess& simulator, const QString& path,
             const QList<QPair<QByteArray, QByteArray>>& headers = {}) {
    const auto answer = simulator.fetch(path, headers);
    EXPECT_EQ(answer.status, 200) << path.toStdString() << ": " << answer.body.toStdString();
    return Json::parse(answer.body.toStdString(), nullptr, false);
}

// The order is the one in which the server sent the keys, because ordered_json keeps insertion
// order; plain nlohmann::json would sort them by name.
std::vector<std::string> keysOf(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items())
        keys.push_back(key);
    return keys;
}

// The tables of a book file, with their column names in order.
std::vector<std::string> tableColumns(sqlite3* db, const std::string& table) {
    std::vector<std::string> columns;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, ("PRAGMA table_info(" + table + ")").c_str(), -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        // Column 1 of table_info is the column's name; column 0 is its position.
        columns.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)));
    }
    sqlite3_finalize(statement);
    return columns;
}

// Reads the first column of the first row. The result is -1 when there is no row or the statement
// could not be prepared, since stepping a null statement returns an error code and finalizing it
// does nothing.
long long scalar(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
    const long long value =
        sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
    sqlite3_finalize(statement);
    return value;
}

}  // namespace

TEST(ShopSimulator, MediaListHonoursTypeAndFieldList) {
    auto& simulator = SimulatorProcess::shared();
    // Some of the commas are followed by a space. The server must ignore these spaces, as the
    // expected keys have none.
    const std::string fields =
        "id,lang,mtype,image,thumb,updated,entered,title,friendly_url,author,author_id,"
        "category_id,description,contents,read, purchased, pricesum, old_price";
    const std::vector<std::string> expectedKeys = {
        "id",          "lang",     "mtype",        "image",     "thumb",     "updated",
        "entered",     "title",    "friendly_url", "author",    "author_id", "category_id",
        "description", "contents", "read",         "purchased", "pricesum",  "old_price"};
    std::size_t all = 0;
    std::size_t sumOfTypes = 0;
    // The empty type asks for everything. Its count goes into all and the other three into
    // sumOfTypes, so the final comparison fails if the filters lose an item, repeat one, or leave
    // a type uncovered.
    for (const char* type : {"", "book", "audiobook", "app"}) {
        SCOPED_TRACE(type);
        const Json items =
            getJson(simulator, "/api/v2/media?limit=1000&fields=" +
                                   QUrl::toPercentEncoding(QString::fromStdString(fields)) +
                                   "&mtype=" + type)["items"];
        ASSERT_FALSE(items.empty());
        for (const Json& item : items) {
            EXPECT_EQ(keysOf(item), expectedKeys);
            if (*type) {
                EXPECT_EQ(item["mtype"], type);
            }
        }
        (*type ? sumOfTypes : all) += items.size();
    }
    EXPECT_GE(all, 300u);
    EXPECT_EQ(all, sumOfTypes);

    const Json limited = getJson(simulator, "/api/v2/media?limit=5&fields=title,%20id")["items"];
    ASSERT_EQ(limited.size(), 5u);
    // The keys come in the order they were asked for, title before id.
    EXPECT_EQ(keysOf(limited[0]), (std::vector<std::string>{"title", "id"}));
}

TEST(ShopSimulator, PurchasesBelongToTheDemoUserOnly) {
    auto& simulator = SimulatorProcess::shared();
    const QString path = "/api/v2/media?limit=1000&fields=id,mtype,read,purchased";
    // Kept in a variable because a loop directly over getJson(...)["items"] would, before C++23,
    // refer into a temporary that is already destroyed.
    const Json anonymous = getJson(simulator, path);
    for (const Json& item : anonymous["items"]) {
        EXPECT_EQ(item["purchased"], 0);
        EXPECT_EQ(item["read"], false);
    }
    std::set<std::string> boughtTypes;
    const Json signedIn = getJson(simulator, path, {{"authorization", "Bearer demo-token"}});
    for (const Json& item : signedIn["items"]) {
        if (item["purchased"] == 1)
            boughtTypes.insert(item["mtype"].get<std::string>());
    }
    // The signed-in user owns at least one item of each type, so tests of owned media have data to
    // work with.
    EXPECT_EQ(boughtTypes, (std::set<std::string>{"app", "audiobook", "book"}));
}

TEST(ShopSimulator, ServesTheBookDatabaseOfADownloadRecord) {
    auto& simulator = SimulatorProcess::shared();
    const Json record = getJson(simulator, "/api/v2/download/213");
    ASSERT_EQ(record["success"], true);
    const Json payload = record["payload"][0];
    ASSERT_TRUE(payload["tas_ix"].is_boolean());

    // The record offers the same file at two addresses; both must deliver identical bytes, with
    // the size announced in the record and in the header.
    const auto fromAws = simulator.fetch(QString::fromStdString(payload["aws_url"]));
    const auto fromTasix = simulator.fetch(QString::fromStdString(payload["tasix_url"]));
    ASSERT_EQ(fromAws.status, 200);
    EXPECT_EQ(fromAws.header("Content-Length").toLongLong(), fromAws.body.size());
    EXPECT_EQ(fromAws.body, fromTasix.body);
    EXPECT_EQ(payload["file_size"].get<qint64>(), fromAws.body.size());

    QTemporaryDir folder;
    QFile file(folder.filePath("213.db"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(fromAws.body);
    // Closing writes out the buffered bytes; SQLite opens the file by its path and would otherwise
    // see an incomplete database.
    file.close();
    sqlite3* db = nullptr;
    ASSERT_EQ(
        sqlite3_open_v2(file.fileName().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr),
        SQLITE_OK);
    EXPECT_EQ(tableColumns(db, "content"),
              (std::vector<std::string>{"book_id", "page_id", "text"}));
    EXPECT_EQ(tableColumns(db, "section"),
              (std::vector<std::string>{"_id", "pageNumber", "startIndex", "name"}));
    EXPECT_EQ(tableColumns(db, "bookmark"),
              (std::vector<std::string>{"_id", "name", "pageNumber"}));
    EXPECT_EQ(scalar(db, "SELECT count(*) FROM bookmark"), 0);
    const long long pages = scalar(db, "SELECT count(*) FROM content");
    EXPECT_GT(pages, 10);
    // Sections point at page indexes (from 0); page ids count from 1.
    EXPECT_EQ(scalar(db, "SELECT count(*) FROM section WHERE pageNumber < 0 OR pageNumber >= " +
                             std::to_string(pages)),
              0);
    EXPECT_EQ(scalar(db, "SELECT min(page_id) FROM content"), 1);
    // Closed before the temporary folder removes its files, because Windows does not delete a file
    // that is still open.
    sqlite3_close(db);

    EXPECT_EQ(simulator.fetch("/api/v2/download/999999").status, 404);
}

TEST(ShopSimulator, TheLongBookHasThreeThousandPagesInSixtyChapters) {
    auto& simulator = SimulatorProcess::shared();
    const Json payload = getJson(simulator, "/api/v2/download/185")["payload"][0];
    const auto file = simulator.fetch(QString::fromStdString(payload["aws_url"]));
    ASSERT_EQ(file.status, 200);
    EXPECT_GT(file.body.size(), 8'000'000) << "pages of a real book's length";

    QTemporaryDir folder;
    QFile copy(folder.filePath("185.db"));
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(file.body);
    copy.close();
    sqlite3* db = nullptr;
    ASSERT_EQ(
        sqlite3_open_v2(copy.fileName().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr),
        SQLITE_OK);
    // Page ids run up to 3000 while the pageNumber of a section counts from 0, so its largest
    // allowed value is 2999.
    EXPECT_EQ(scalar(db, "SELECT count(*) FROM content"), 3000);
    EXPECT_EQ(scalar(db, "SELECT max(page_id) FROM content"), 3000);
    EXPECT_EQ(scalar(db, "SELECT count(*) FROM section"), 60);
    EXPECT_EQ(scalar(db, "SELECT min(pageNumber) FROM section"), 0);
    EXPECT_LT(scalar(db, "SELECT max(pageNumber) FROM section"), 3000);
    sqlite3_close(db);
}

// Every audiobook has tracks with unique ids whose files are WAV of the announced size and
// length; the last audiobook of the catalogue is the long one with 200 tracks.
TEST(ShopSimulator, AudiobookTracksAreWavFilesAndTheLongAudiobookHasTwoHundred) {
    auto& simulator = SimulatorProcess::shared();
    const Json list = getJson(simulator, "/api/v2/media?limit=1000&fields=id&mtype=audiobook");
    // With at least two audiobooks the first and the last are different ones, so both kinds of
    // file are fetched below.
    ASSERT_GE(list["items"].size(), 2u);
    std::set<std::int64_t> trackIds;
    std::size_t total = 0;
    for (const auto& audiobook : list["items"]) {
        const std::int64_t id = audiobook["id"];
        const Json details =
            getJson(simulator, QStringLiteral("/api/v1/audio/%1?expand=items").arg(id));
        // A repeated id is stored once in the set but still counted in total, so the two differ at
        // the end if an id occurs twice, even in different audiobooks.
        for (const auto& track : details["items"])
            trackIds.insert(track["id"].get<std::int64_t>());
        total += details["items"].size();
        // The items hold only their id, as requested by fields=id, so comparing the whole objects
        // compares the ids.
        const bool last = audiobook == list["items"].back();
        if (last)
            EXPECT_EQ(details["items"].size(), 200u);
        else
            EXPECT_LE(details["items"].size(), 8u) << id;
        // Files are downloaded only for the first and the last audiobook, one track each; for the
        // others the checks end with the track count and the ids.
        if (audiobook != list["items"].front() && !last)
            continue;
        const Json& track = details["items"].back();
        const auto file = simulator.fetch(QString::fromStdString(track["aws_url"]));
        ASSERT_EQ(file.status, 200);
        EXPECT_TRUE(file.body.startsWith("RIFF")) << id;
        EXPECT_EQ(file.body.size(), track["file_size"].get<qint64>()) << id;
    }
    EXPECT_EQ(trackIds.size(), total) << "track ids are unique across audiobooks";
}

TEST(ShopSimulator, ArmedFaultsHitOnlyTheirCountAndPrefix) {
    auto& simulator = SimulatorProcess::shared();
    // A count of 1 is used up by the first matching request, so the second one gets its normal
    // answer.
    simulator.armFault("/api/v2/media", "http500", 1);
    const auto failed = simulator.fetch("/api/v2/media?limit=1");
    EXPECT_EQ(failed.status, 500);
    EXPECT_TRUE(failed.header("Content-Type").startsWith("text/html"));
    EXPECT_TRUE(failed.body.contains("500 Internal Server Error"));
    EXPECT_EQ(simulator.fetch("/api/v2/media?limit=1").status, 200);

    // A count of -1 keeps the fault armed until clearFaults. It cuts the body after at most 1000
    // of the 50000 bytes, and only under the aws prefix, so the same file under tasix arrives
    // whole.
    simulator.armFault("/files/aws/test", "cut:1000", -1);
    const auto cut = simulator.fetch("/files/aws/test/bytes?size=50000");
    EXPECT_FALSE(cut.complete);
    EXPECT_LE(cut.body.size(), 1000);
    EXPECT_TRUE(simulator.fetch("/files/tasix/test/bytes?size=50000").complete);
    simulator.clearFaults();
    EXPECT_TRUE(simulator.fetch("/files/aws/test/bytes?size=50000").complete);

    // A fault named in a request header applies to that request alone and needs no clearing. The
    // sim_fault query parameter further down works the same way.
    const auto chunked = simulator.fetch("/site/version.json", {{"X-Sim-Fault", "chunked"}});
    EXPECT_TRUE(chunked.complete);
    EXPECT_TRUE(chunked.header("Content-Length").isEmpty());
    EXPECT_EQ(chunked.header("Transfer-Encoding"), "chunked");
    EXPECT_EQ(Json::parse(chunked.body.toStdString())["win"]["varaqonebook"], "2.0.3+3");

    const Json scrambled = Json::parse(
        simulator.getBlocking("/api/v2/media?limit=1&fields=id,title&sim_fault=wrong-types")
            .toStdString());
    // The fault swaps the types: the numeric id arrives as text and the textual title as a number.
    EXPECT_TRUE(scrambled["items"][0]["id"].is_string());
    EXPECT_TRUE(scrambled["items"][0]["title"].is_number());
}

// A file server that sends something else than the file: a captive portal's page with status
// 200, or the whole length announced and half the body sent.
TEST(ShopSimulator, FileFaultsSendAPortalPageOrHalfTheBody) {
    auto& simulator = SimulatorProcess::shared();
    const QString book = QString::fromStdString(
        getJson(simulator, "/api/v2/download/213")["payload"][0]["aws_url"].get<std::string>());
    const auto whole = simulator.fetch(book);
    ASSERT_EQ(whole.status, 200);

    const auto portal = simulator.fetch(book, {{"X-Sim-Fault", "html-instead-of-file"}});
    EXPECT_EQ(portal.status, 200);
    EXPECT_TRUE(portal.complete);
    // Status and completeness look like success here, so only the content type and the first bytes
    // show that this is not the book.
    EXPECT_TRUE(portal.header("Content-Type").startsWith("text/html"));
    EXPECT_TRUE(portal.body.startsWith("<!DOCTYPE html>"));

    const auto half = simulator.fetch(book, {{"X-Sim-Fault", "short-length"}});
    EXPECT_EQ(half.status, 200);
    // The header announces the full length, so a client notices the loss only by comparing it with
    // the bytes received.
    EXPECT_EQ(half.header("Content-Length").toLongLong(), whole.body.size());
    EXPECT_LE(half.body.size(), whole.body.size() / 2);
    EXPECT_TRUE(whole.body.startsWith(half.body));
}

TEST(ShopSimulator, RecordsRequestsAndChatMessages) {
    auto& simulator = SimulatorProcess::shared();
    // The process is shared with other tests, and the counts below are exact, so earlier records
    // must go first.
    simulator.clearRequests();
    simulator.clearChatMessages();
    simulator.fetch("/api/v2/media?limit=1&fields=id,%20title",
                    {{"Authorization", "Bearer demo-token"}});
    const Json requests = simulator.requests("/api/v2");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]["path"], "/api/v2/media");
    // The query is recorded decoded, with %20 as a space, and header names are recorded in lower
    // case whatever case was sent.
    EXPECT_EQ(requests[0]["query"], "limit=1&fields=id, title");
    EXPECT_EQ(requests[0]["headers"]["authorization"], "Bearer demo-token");

    // Without encoding, the & in the text would start a new query parameter and cut the message
    // off after "boom".
    const QString text = QUrl::toPercentEncoding("<b>Error:</b> boom & more");
    int status = 0;
    simulator.getBlocking(simulator.chatBaseUrl() +
                              "/bot42:abc/sendMessage?chat_id=-100&parse_mode=html&text=" + text,
                          &status);
    EXPECT_EQ(status, 200);
    // Markup the chat service cannot parse is refused and not recorded.
    simulator.getBlocking(simulator.chatBaseUrl() +
                              "/bot42:abc/sendMessage?chat_id=-100&parse_mode=html&text=" +
                              QUrl::toPercentEncoding("a <vector> b"),
                          &status);
    EXPECT_EQ(status, 400);
    // An empty token after /bot is refused as unauthorised.
    simulator.getBlocking(simulator.chatBaseUrl() + "/bot/sendMessage?chat_id=-100&text=x",
                          &status);
    EXPECT_EQ(status, 401);
    const Json expected = Json::array({{{"token", "42:abc"},
                                        {"chat_id", "-100"},
                                        {"parse_mode", "html"},
                                        {"text", "<b>Error:</b> boom & more"}}});
    // Only the first of the three messages is recorded; its token is the part of the path after
    // "bot".
    EXPECT_EQ(simulator.chatMessages(), expected);
}

TEST(ShopSimulator, CommandLineSetsNetworkVersionAndRunWideFaults) {
    // A separate process, so its options do not affect the shared one. The delay fault slows the
    // answers but leaves their content intact.
    SimulatorProcess simulator(
        {"--network", "tasix", "--new-version", "2.0.4", "--fault", "delay:1"});
    EXPECT_EQ(simulator.getBlocking("/site/newapi/site/checkme"), "\"tasix\"");
    simulator.setNetwork("internet");
    EXPECT_EQ(simulator.getBlocking("/site/newapi/site/checkme"), "\"internet\"");
    EXPECT_EQ(getJson(simulator, "/site/version.json")["win"]["varaqonebook"], "2.0.4");

    SimulatorProcess failing({"--fault", "http500"});
    int status = 0;
    // The address is absolute, so the call is made through simulator but answered by failing.
    simulator.getBlocking(failing.siteBaseUrl() + "/version.json", &status);
    EXPECT_EQ(status, 500);
    EXPECT_TRUE(failing.chatMessages().is_array());  // control calls are never faulted
}

TEST(ShopSimulator, AStartFailureFailsTheTestWithTheReason) {
    // Passes only if the block produces exactly one non-fatal failure containing this text. The
    // constructor must therefore report a failed start as a non-fatal failure and not add a second
    // one.
    EXPECT_NONFATAL_FAILURE(
        {
            SimulatorProcess broken({"--seed", "not-a-number"});
        },
        "ended (exit code 2) before it was listening");
}

}  // namespace shop_simulator_test
