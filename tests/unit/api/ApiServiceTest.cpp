/*
 * Tests how ApiService turns answers into values or ServerFailures, which headers and bodies it
 * sends, which failures reach the error reporter and what it logs. Most calls go to the shared
 * simulator, which records the requests it receives, so a test can look at what was really sent. A
 * test signs in by assigning the fixture's `token`, which the service reads through a lambda.
 * Failures without a connection need a second ApiService that points at a closed address.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ApiTestSupport.h"
#include "AsyncTest.h"
#include "LogCapture.h"
#include "core/data/ApiService.h"

namespace api_service_test {

using namespace api_test;
using Json = nlohmann::ordered_json;

namespace {

class ApiServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetSimulatorAndLanguage();
        // Collects the reports, so that a test can check both that an error was reported and that
        // none was.
        api.setErrorReporter([this](const ApiService::ErrorAnswer& a) { reported.push_back(a); });
    }

    SimulatorProcess& simulator = SimulatorProcess::shared();
    QString token;
    // The lambda captures the fixture, not a copy of the token, so a change to `token` applies to
    // later calls without building a new service.
    ApiService api{simulatorConfig(), [this] { return token; }};
    std::vector<ApiService::ErrorAnswer> reported;
};

struct FailureCase {
    int status;
    QString displayMessage;
    // Text and not a number, so that a row can send a code that does not parse, such as "abc";
    // nullopt leaves the parameter out of the query.
    std::optional<QString> errorCode;
    QString expectedMessage;  // a translation key when it starts with "toast."
    int expectedCode;
};

}  // namespace

TEST_F(ApiServiceTest, ErrorAnswersBecomeReadyToShowFailuresAndAreReported) {
    // The failure carries the errorCode of the answer, not the HTTP status: 409 with "17" gives
    // 17. A missing code, or one that is not a number, gives 0.
    const std::vector<FailureCase> cases = {
        {401, "Incorrect username or password.", "401", "toast.unauthorized", 401},
        {409, "USER ALREADY EXISTS", "17", "toast.user_exists", 17},
        {404, "user not found", std::nullopt, "toast.tempUserNotFound", 0},
        {400, "Invalid Confirmation Code", "abc", "toast.wrong_confirmation_code", 0},
        {400, "Bad request", "400", "toast.badRequest", 400},
        {403, "Kitob Sotib Olinmagan", "3", "Kitob Sotib Olinmagan", 3},  // kept as written
    };
    for (const auto& c : cases) {
        // Reports pile up across rows, and the check below expects exactly one for this row.
        reported.clear();
        // The message is filled in last because it may hold percent sequences such as %20, which a
        // later arg() could take for place markers.
        QString path = QStringLiteral("/_test/status/%1?display_message=%2")
                           .arg(c.status)
                           .arg(query(c.displayMessage));
        if (c.errorCode)
            path += "&errorCode=" + query(*c.errorCode);
        const auto result = await(api.get(path));

        const bool translated = c.expectedMessage.startsWith("toast.");
        const QString expected =
            translated ? Localization::instance().text(c.expectedMessage) : c.expectedMessage;
        if (translated) {
            // With a missing translation the expected text could be the bare key and still match
            // the answer, so that case is ruled out first.
            EXPECT_NE(expected, c.expectedMessage) << "no translation";
        }
        ASSERT_TRUE(result.isLeft()) << path.toStdString();
        EXPECT_EQ(result.left().message, expected) << path.toStdString();
        EXPECT_EQ(result.left().statusCode, c.expectedCode) << path.toStdString();
        ASSERT_EQ(reported.size(), 1u) << path.toStdString();
        EXPECT_EQ(reported[0].method, "GET");
        // The reporter gets the whole address with its query, unlike the log lines tested further
        // down.
        EXPECT_EQ(reported[0].url, simulator.apiBaseUrl() + path);
        EXPECT_EQ(reported[0].message, expected);
    }
}

TEST_F(ApiServiceTest, AnswersThatCannotBeReadAreNotReported) {
    // A server error page of HTML, and a 200 whose body is not JSON: format errors.
    for (const QString& path : {QStringLiteral("/_test/json?body=%7B%7D&sim_fault=http500"),
                                QStringLiteral("/_test/json?body=not%20json")}) {
        const auto result = await(api.get(path));
        ASSERT_TRUE(result.isLeft());
        // The code is 0 for both answers, even for the one that came with HTTP status 500.
        EXPECT_EQ(result.left(), (ServerFailure{0, "Format xatoligi"})) << path.toStdString();
    }

    // A 200 whose value has another type than asked for: a format error too; the conversion's
    // own text is only the detail.
    const auto wrongType = await(api.get<int>(QStringLiteral("/_test/json?body=%22abc%22")));
    ASSERT_TRUE(wrongType.isLeft());
    // This holds although the received failure has a detail and the expected one has none:
    // comparing failures ignores `detail`, which is why it gets its own check next.
    EXPECT_EQ(wrongType.left(), (ServerFailure{0, "Format xatoligi"}));
    EXPECT_TRUE(wrongType.left().detail.contains("type_error"))
        << wrongType.left().detail.toStdString();
    // The same request type with a fitting value, to show that the failure above came from the
    // value and not from asking for an int.
    const auto rightType = await(api.get<int>(QStringLiteral("/_test/json?body=42")));
    ASSERT_TRUE(rightType.isRight());
    EXPECT_EQ(rightType.right(), 42);

    // No connection at all.
    AppConfig closed = simulatorConfig();
    closed.apiBaseUrl = closedAddress();
    ApiService offline(closed, [] { return QString(); });
    // Without its own reporter on this second service, the final check would say nothing about the
    // refused connection.
    offline.setErrorReporter([this](const ApiService::ErrorAnswer& a) { reported.push_back(a); });
    const auto refused = await(offline.post(QStringLiteral("/v2/auth"), Json{{"a", 1}}));
    ASSERT_TRUE(refused.isLeft());
    EXPECT_EQ(refused.left(), (ServerFailure{0, trKey("toast.no_internet")}));

    // Nothing clears the list during this test, so this covers all the failed calls above.
    EXPECT_TRUE(reported.empty());
}

TEST_F(ApiServiceTest, AuthorizationHeaderOnlyWhenSignedIn) {
    const QString path = QStringLiteral("/_test/json?body=%7B%7D");
    token = "";
    ASSERT_TRUE(await(api.get(path)).isRight());
    token = "x";
    ASSERT_TRUE(await(api.post(path, Json{{"k", "v"}})).isRight());
    ASSERT_TRUE(await(api.del(path)).isRight());

    // The calls leave out /api because it belongs to the base address, but the simulator records
    // the full path. Entries are in sending order: get, post, delete.
    const Json requests = simulator.requests(QStringLiteral("/api/_test/json"));
    ASSERT_EQ(requests.size(), 3u);
    const Json& signedOut = requests[0]["headers"];
    EXPECT_FALSE(signedOut.contains("authorization")) << signedOut.dump();
    EXPECT_FALSE(signedOut.contains("content-type")) << signedOut.dump();
    for (int i : {1, 2}) {
        EXPECT_EQ(requests[i]["headers"].value("authorization", ""), "Bearer x");
        EXPECT_EQ(requests[i]["headers"].value("content-type", ""), "application/json");
    }
    EXPECT_EQ(requests[1]["body"], R"({"k":"v"})");
    EXPECT_EQ(requests[2]["method"], "DELETE");
    // del() was given no body, yet the JSON literal null is sent, along with the JSON content type
    // checked above.
    EXPECT_EQ(requests[2]["body"], "null");
}

TEST_F(ApiServiceTest, SocialLoginNeedsAUserInTheAnswer) {
    // The web site's check answers without "username" until the sign-in has completed.
    const auto result = await(api.socialLogin({{QStringLiteral("state"), QStringLiteral("none")}}));
    ASSERT_TRUE(result.isLeft());
    const Json requests = simulator.requests(QStringLiteral("/site/zenvoro/newapi/checkstate"));
    // The request did reach the server, so the failure comes from what the answer holds and not
    // from the connection.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_FALSE(requests[0]["headers"].contains("authorization"));
    EXPECT_TRUE(reported.empty());
}

TEST_F(ApiServiceTest, EveryFailedCallIsLoggedOnceWithoutQueryOrToken) {
    LogCapture log("ebook.api");
    token = "user-token-77";
    struct Case {
        const char* name;
        std::function<bool()> call;  // true when the call failed
        // Only the start of the line is compared. Some rows stop after the colon because the text
        // that follows is not fixed by this test.
        QString expected;
    };
    AppConfig closed = simulatorConfig();
    closed.apiBaseUrl = closedAddress();
    // Uses the same token as the fixture's service, so the search for leaked words below covers
    // both.
    ApiService offline(closed, [] { return QString("user-token-77"); });
    // Here the token is part of the path, so dropping the query is not enough to keep it out of
    // the log; the path itself must be rewritten to bot<token>.
    const QString chat = simulator.chatBaseUrl() + "/bot1234:test-token/sendMessage?text=secret";
    const std::vector<Case> cases{
        {"error answer",
         [&] {
             return await(api.get("/_test/status/500?display_message=Xato&errorCode=5")).isLeft();
         },
         "warning: GET /api/_test/status/500 failed (status 500): Xato"},
        {"no connection",
         [&] {
             return await(offline.post("/v2/auth", {{"password", "p4ss"}})).isLeft();
         },
         "warning: POST /v2/auth failed (no answer): " + trKey("toast.no_internet")},
        {"answer of the wrong shape",
         [&] { return await(api.get<int>("/_test/json?body=%22abc%22")).isLeft(); },
         "warning: GET /api/_test/json failed (status 200): "},
        {"refused by the caller",
         [&] {
             // Stands for a caller that turns down an answer the service had accepted. No request
             // is sent, so the lambda reports the failure itself, and the logged path still gains
             // the /api of the base address.
             api.logRejectedAnswer("GET", "/v2/media?fields=id", ServerFailure{0, "no items"});
             return true;
         },
         "warning: GET /api/v2/media failed (status 200): no items"},
        {"chat service",
         [&] { return await(api.get(chat + "&sim_fault=http500", false)).isLeft(); },
         "warning: GET /chat/bot<token>/sendMessage failed (status 500): Format xatoligi"},
        {"download",
         [&] { return await(api.download(simulator.baseUrl() + "/files/aws/x.png?k=v")).isLeft(); },
         "warning: GET /files/aws/x.png failed (status 404): "},
    };
    for (const Case& c : cases) {
        log.clear();
        ASSERT_TRUE(c.call()) << c.name;
        const QStringList lines = log.lines();
        // Checked before lines[0] is read, and strict in both directions: a failure may neither go
        // unlogged nor be logged twice.
        ASSERT_EQ(lines.size(), 1) << c.name << ": " << lines.join(" | ").toStdString();
        EXPECT_TRUE(lines[0].startsWith(c.expected)) << c.name << ": " << lines[0].toStdString();
        // The "?" catches a query of any content, not just the listed words; that works because no
        // expected line contains a question mark.
        for (const char* secret : {"user-token-77", "p4ss", "test-token", "secret", "k=v", "?"})
            EXPECT_FALSE(lines[0].contains(secret)) << c.name << ": " << secret;
    }
    // Removes the last row's line, so that anything found afterwards was written by the successful
    // call.
    log.clear();
    ASSERT_TRUE(await(api.get("/_test/json?body=%7B%7D")).isRight());
    EXPECT_TRUE(log.lines().isEmpty());
}

}  // namespace api_service_test
