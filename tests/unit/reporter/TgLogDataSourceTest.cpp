/*
 * Checks how errors become chat reports, from the place an error arises to the message the
 * simulator receives. The fixture builds a reporter over an ApiService, a fake device and a
 * virtual clock, so a report's text can be compared line by line. Errors enter through a failed
 * API call, the process hooks or direct calls on the reporter, and the tests read the messages
 * back from the simulator. Sending is asynchronous: a test waits for the expected number of
 * messages, then calls settle so that surplus reports show up too.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <initializer_list>

#include "../api/ApiTestSupport.h"
#include "AsyncTest.h"
#include "VirtualClock.h"
#include "core/errors/ErrorHooks.h"
#include "features/common/data/TgLogDataSource.h"
#include "platform/DeviceInfo.h"
#include "services/DeviceInfoService.h"

namespace tg_log_data_source_test {

using namespace api_test;
using Json = nlohmann::ordered_json;

namespace {

class FakeDeviceInfo : public DeviceInfo {
public:
    QString computerName() const override { return "PC-7"; }
    // The reports show this as 15.26GB, which matches 16384 million bytes divided by 2^30
    // (15.2588), not 16384 / 1024 = 16.
    qint64 memoryMegabytes() const override { return 16384; }
    QString versionText() const override { return "2.0.3+3"; }
    QString productName() const override { return "Varaqon eBook"; }
};

// A Qt message handler is a plain function pointer without user data, so what it captures has to
// live outside the fixture. Tests that use the list clear it first, because it outlasts a single
// test.
QStringList capturedMessages;
QtMessageHandler handlerBeforeTest = nullptr;

void capturingHandler(QtMsgType, const QMessageLogContext&, const QString& text) {
    capturedMessages << text;
}

class TgLogDataSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetSimulatorAndLanguage();
        device.init();
    }

    // The user name is captured by value because the callback outlives this call. The device and
    // the clock are passed as pointers into the fixture, so a reporter must not outlive the test.
    // Tests declare the ApiService before the reporter, which destroys the reporter first.
    std::unique_ptr<TgLogDataSource> makeReporter(ApiService& api, QString user = {}) {
        TgLogDataSource::Sources sources;
        sources.userName = [user] { return user; };
        sources.startCounter = [] { return QStringLiteral("7"); };
        sources.device = &device;
        sources.clock = &clock;
        return std::make_unique<TgLogDataSource>(api, sources);
    }

    QStringList chatTexts() {
        QStringList texts;
        for (const auto& message : simulator.chatMessages())
            texts << QString::fromStdString(message["text"].get<std::string>());
        return texts;
    }

    // Lets every report that was started arrive, so that a test also sees reports that should
    // not exist: queued reports are started, then every call of the clients has ended.
    static void settle(std::initializer_list<const ApiService*> clients) {
        drainEvents();
        // A failed ASSERT here ends only settle, not the calling test, which then goes on to its
        // own checks.
        ASSERT_TRUE(waitUntil([&] {
            return std::all_of(clients.begin(), clients.end(),
                               [](const ApiService* api) { return api->pendingCalls() == 0; });
        }));
        drainEvents();
    }

    SimulatorProcess& simulator = SimulatorProcess::shared();
    // Declared before the service below, whose initialiser takes its address.
    FakeDeviceInfo deviceInfo;
    DeviceInfoService device{&deviceInfo};
    VirtualClock clock{QDateTime(QDate(2024, 1, 5), QTime(13, 45, 12, 123))};
};

}  // namespace

TEST_F(TgLogDataSourceTest, ErrorAnswerSendsOneReportWithTheAnswerButNotTheRequest) {
    ApiService api(simulatorConfig(), [] { return QString(); });
    auto reporter = makeReporter(api);  // nobody signed in

    const QString path =
        "/_test/status/401?display_message=Incorrect%20username%20or%20password.&errorCode=401";
    // The credentials in this body must not reach the chat. The comparison of the whole text at
    // the end proves it, since an extra line or value would break the match.
    const auto result = await(api.post(path, Json{{"username", "ali"}, {"password", "p4ss<&>"}}));
    ASSERT_TRUE(result.isLeft());

    ASSERT_TRUE(waitUntil([&] { return simulator.chatMessages().size() == 1; }));
    settle({&api});
    const Json messages = simulator.chatMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]["token"], "1234:test-token");
    EXPECT_EQ(messages[0]["chat_id"], "-100777");
    EXPECT_EQ(messages[0]["parse_mode"], "html");
    // The error line holds the translated text for the status, while the server's own
    // display_message appears only in the indented answer. The & in the address is expected as
    // &amp; because the message is sent as HTML.
    const QStringList expected = {
        "<b>2024-01-05 13:45:12.123</b>",
        "<b>Username:</b> ",
        "<b>Error:</b> " + trKey("toast.unauthorized"),
        "<b>URL:</b> " + simulator.apiBaseUrl() +
            "/_test/status/401?display_message=Incorrect%20username%20or%20password.&amp;"
            "errorCode=401",
        "<b>Method:</b> POST",
        "<b>File:</b> http_service",
        "{\n  \"success\": false,\n  \"display_message\": \"Incorrect username or password.\",\n"
        "  \"errorCode\": 401\n}",
        "<b>Device:</b> PC-7 | 15.26GB",
        "<b>Opened time</b> 7",
        "<b>Version</b> <a href = \"https://example.test/commit/abc123\">2.0.3+3</a>",
#ifdef _WIN32
        "#windows",
#else
        "#linux",  // the closing tag names the platform the program runs on
#endif
    };
    EXPECT_EQ(chatTexts().value(0).toStdString(), expected.join('\n').toStdString());
}

TEST_F(TgLogDataSourceTest, ReportsThatCannotBeSentAreDroppedWithoutAnotherReport) {
    const TgLogModel log(
        TgLogEntity{"boom", "2024-01-05 13:45:12.000", "main", "", "", std::nullopt, std::nullopt});

    AppConfig refusedChat = simulatorConfig();
    refusedChat.chatId = "";  // the chat service answers 400
    ApiService api(refusedChat, [] { return QString(); });
    auto reporter = makeReporter(api);
    EXPECT_FALSE(await(reporter->sendLogToTelegram(log)));

    AppConfig noToken = simulatorConfig();
    noToken.botToken = "";  // reporting is off
    ApiService quiet(noToken, [] { return QString(); });
    auto silent = makeReporter(quiet);
    EXPECT_FALSE(await(silent->sendLogToTelegram(log)));

    settle({&api, &quiet});
    // The one request is the refused report itself. A report about that refusal would make it two,
    // and so would a request from the client without a token.
    EXPECT_EQ(simulator.requests("/chat").size(), 1u);
    EXPECT_TRUE(simulator.chatMessages().empty());
}

TEST_F(TgLogDataSourceTest, ProcessHooksReportEngineErrorsAndAsyncErrorsAndStillPrint) {
    ApiService api(simulatorConfig(), [] { return QString(); });
    auto reporter = makeReporter(api, "ali@example.uz");
    capturedMessages.clear();
    // This handler must be in place before the hooks are installed, because the hooks pass
    // messages on to the handler they find. Below, the hooks are removed first and the handler
    // last.
    handlerBeforeTest = qInstallMessageHandler(capturingHandler);
    reporter->installProcessHooks();

    QMessageLogger("qrc:/qml/books/BookPage.qml", 42, nullptr)
        .warning("TypeError: Cannot read property 'id' of null");
    // A binding loop warning is printed but not reported, and neither is the plain C++ warning
    // after it. So four messages are captured while only two reports arrive.
    QMessageLogger("qrc:/qml/books/BookPage.qml", 7, nullptr)
        .warning("QML Row: Binding loop detected for property \"width\"");
    qWarning("a warning of the program's own C++ code");
    ErrorHooks::reportAsyncError("database <locked>", "#0 open<int>()\n#1 main");

    ASSERT_TRUE(waitUntil([&] { return simulator.chatMessages().size() >= 2; }));
    settle({&api});
    TgLogDataSource::uninstallProcessHooks();
    qInstallMessageHandler(handlerBeforeTest);

    // Every message still reached the handler installed before the hooks.
    EXPECT_EQ(capturedMessages.size(), 4) << capturedMessages.join(" | ").toStdString();

    QStringList texts = chatTexts();
    ASSERT_EQ(texts.size(), 2);
    texts.sort();  // the order of arrival is not fixed
    const QStringList engine = texts.filter("TypeError").value(0).split('\n');
    const QStringList async = texts.filter("database").value(0).split('\n');
    ASSERT_GE(engine.size(), 12);
    EXPECT_EQ(engine[1], "<b>Username:</b> ali@example.uz");
    EXPECT_EQ(engine[3], "<b>URL:</b> ");
    EXPECT_EQ(engine[4], "<b>Method:</b> " + TgLogDataSource::kUiHookMethod);
    EXPECT_EQ(engine[5], "<b>File:</b> main");
    EXPECT_EQ(engine[6], TgLogDataSource::kUiHookExtra);

    // Markup in the error text is escaped and stays readable, whereas in the stack it is removed:
    // open<int>() becomes "open ()".
    EXPECT_EQ(async[2], "<b>Error:</b> database &lt;locked&gt;");
    EXPECT_EQ(async[4], "<b>Method:</b> " + TgLogDataSource::kAsyncHookMethod);
    EXPECT_EQ(async[6], TgLogDataSource::kAsyncHookExtra);
    // The stack follows the extra line, cleaned of markup and split at its frames.
    EXPECT_EQ(async.mid(7, 4), (QStringList{"", "0 open ()", "", "1 main"}));
    EXPECT_EQ(async.value(11), "<b>Device:</b> PC-7 | 15.26GB");
}

// A fault met again (a screen warning at every opening, a server error at every retry) is
// reported once per run, whatever its time and stack; a report that differs is sent.
TEST_F(TgLogDataSourceTest, TheSameReportIsSentOncePerRun) {
    ApiService api(simulatorConfig(), [] { return QString(); });
    auto reporter = makeReporter(api, "ali@example.uz");
    capturedMessages.clear();
    handlerBeforeTest = qInstallMessageHandler(capturingHandler);
    reporter->installProcessHooks();

    // Each round raises the same four faults, and the clock moves between the rounds, so the
    // repeats differ in time and, for the asynchronous error, in stack (#0, then #1). Four reports
    // remain from the eight faults. The fifth comes from the call after the loop, which has the
    // same error "boom" but another file.
    for (int opening = 0; opening < 2; ++opening) {
        QMessageLogger("qrc:/qt/qml/Varaqon/Reading/ReadingPageVertical.qml", 300, nullptr)
            .warning("QML ListView: Cannot set a negative cache buffer");
        ErrorHooks::reportAsyncError("database locked", QStringLiteral("#%1 open()").arg(opening));
        ASSERT_TRUE(await(api.get("/_test/status/500")).isLeft());
        clock.advance(std::chrono::seconds(1));
        reporter->addLog(
            reporter->record("boom", "player_bloc", "", "", std::nullopt, std::nullopt));
    }
    reporter->addLog(reporter->record("boom", "book_download", "", "", std::nullopt, std::nullopt));

    ASSERT_TRUE(waitUntil([&] { return simulator.chatMessages().size() >= 5; }));
    settle({&api});
    TgLogDataSource::uninstallProcessHooks();
    qInstallMessageHandler(handlerBeforeTest);

    // Each report by its file and its error.
    QStringList reports;
    for (const QString& text : chatTexts())
        reports << text.section('\n', 5, 5) + " | " + text.section('\n', 2, 2);
    reports.sort();
    ASSERT_EQ(reports.size(), 5) << reports.join("\n").toStdString();
    EXPECT_EQ(reports[0], "<b>File:</b> book_download | <b>Error:</b> boom");
    EXPECT_TRUE(reports[1].startsWith("<b>File:</b> http_service | ")) << reports[1].toStdString();
    EXPECT_EQ(reports[2],
              "<b>File:</b> main | <b>Error:</b> QML ListView: Cannot set a negative "
              "cache buffer");
    EXPECT_EQ(reports[3], "<b>File:</b> main | <b>Error:</b> database locked");
    EXPECT_EQ(reports[4], "<b>File:</b> player_bloc | <b>Error:</b> boom");
}

}  // namespace tg_log_data_source_test
