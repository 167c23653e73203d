/*
 * Tests the two limits ApiService puts on an answer: how many bytes it holds in memory and how
 * long a server may stay quiet. Calls with different result types are reduced to one Call type, so
 * a table of them can run through a single loop. The answers come from a shared simulator process,
 * where a sim_fault value in the query makes it send without end, wait or drip. The last test
 * covers reading both limits from environment variables.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <functional>

#include "ApiTestSupport.h"
#include "AsyncTest.h"
#include "TempFolder.h"
#include "core/data/ApiService.h"

namespace answer_limits_test {

using namespace api_test;

namespace {

using Call = std::function<QCoro::Task<Either<ServerFailure, QByteArray>>(ApiService&)>;

// Every kind of call, reduced to "did it end, and how"; the answer itself is dropped.
template <typename T>
QCoro::Task<Either<ServerFailure, QByteArray>> outcome(QCoro::Task<Either<ServerFailure, T>> task) {
    // The task is taken by value and moved into the await, so it stays alive in this coroutine's
    // frame until the answer is in.
    const auto result = co_await std::move(task);
    // The failure is passed on unchanged, so the tests can still compare its code and message.
    if (result.isLeft())
        co_return Left(result.left());
    co_return Right(QByteArray("answered"));
}

class AnswerLimitsTest : public ::testing::Test {
protected:
    void SetUp() override { resetSimulatorAndLanguage(); }

    // Replaces only the two limits in the simulator's settings, so a test can make one tight and
    // leave the other roomy, such as 64 KiB with 10 seconds or 32 MiB with 400 ms.
    static AppConfig limited(qint64 maxAnswerBytes, int inactivityTimeoutMs) {
        AppConfig config = simulatorConfig();
        config.maxAnswerBytes = maxAnswerBytes;
        config.inactivityTimeoutMs = inactivityTimeoutMs;
        return config;
    }

    QString files(const QString& path) const { return simulator.baseUrl() + "/files/aws" + path; }

    SimulatorProcess& simulator = SimulatorProcess::shared();
    TempFolder folder;
};

}  // namespace

TEST_F(AnswerLimitsTest, AnAnswerHeldInMemoryEndsAtTheSizeLimit) {
    ApiService api(limited(64 * 1024, 10000), [] { return QString(); });
    const QString endless = QStringLiteral("/_test/json?body=%7B%7D&sim_fault=endless");
    const std::vector<std::pair<const char*, Call>> calls{
        {"get", [&](ApiService& a) { return outcome(a.get(endless)); }},
        {"post",
         [&](ApiService& a) {
             return outcome(a.post(endless, {{"k", 1}}));
         }},
        {"delete", [&](ApiService& a) { return outcome(a.del(endless)); }},
        {"social sign-in",
         [&](ApiService& a) {
             // socialLogin takes no path that could carry a sim_fault, so the fault is armed in
             // the simulator for the address it calls, just before the call.
             simulator.armFault("/site/zenvoro/newapi/checkstate", "endless");
             return outcome(a.socialLogin({{"state", "x"}}));
         }},
        {"download",
         [&](ApiService& a) { return a.download(files("/test/bytes?size=10&sim_fault=endless")); }},
        // A length announced beyond the limit ends the call before the body is read.
        {"announced", [&](ApiService& a) { return a.download(files("/test/bytes?size=200000")); }},
    };
    for (const auto& [name, call] : calls) {
        const auto result = await(call(api));
        ASSERT_TRUE(result.isLeft()) << name;
        EXPECT_EQ(result.left(), (ServerFailure{0, trKey("toast.answer_too_large")}))
            << name << ": " << result.left().message.toStdString();
    }
    // Up to the limit is fine.
    const auto whole = await(api.download(files("/test/bytes?size=65536")));
    // 65536 is exactly 64 * 1024, so an answer that just reaches the limit still arrives whole.
    ASSERT_TRUE(whole.isRight()) << whole.left().message.toStdString();
    EXPECT_EQ(whole.right().size(), 65536);
}

TEST_F(AnswerLimitsTest, StreamedDownloadsHaveNoSizeLimit) {
    ApiService api(limited(1024, 10000), [] { return QString(); });
    const auto result =
        await(api.downloadStream(files("/test/bytes?size=300000"), {}, folder.filePath("1.db")));
    // The answer is about 293 times the 1024-byte limit. It goes to a file, and the result is the
    // number of bytes written.
    ASSERT_TRUE(result.isRight()) << result.left().message.toStdString();
    EXPECT_EQ(result.right(), 300000);
}

TEST_F(AnswerLimitsTest, AServerThatGoesQuietEndsTheCallButASlowSteadyOneIsWaitedFor) {
    // Well below the 2000 and 3000 ms pauses of the quiet servers and ten times the 40 ms drip of
    // the slow one, which leaves a margin on both sides.
    constexpr int kQuietMs = 400;
    ApiService api(limited(32 * 1024 * 1024, kQuietMs), [] { return QString(); });
    // The stalled stream gets this existing file as its target, to show that a failed download
    // does not replace it.
    const QString kept = folder.write("kept.db", "the earlier, whole file");
    const std::vector<std::pair<const char*, Call>> quiet{
        // No status line at all.
        {"silent server",
         [](ApiService& a) { return outcome(a.get("/_test/json?body=1&sim_fault=delay:3000")); }},
        // The headers come, then the body stops.
        {"stalled body",
         [](ApiService& a) {
             return outcome(a.get("/_test/json?body=12345&sim_fault=drip:2000"));
         }},
        {"stalled download",
         [&](ApiService& a) {
             return a.download(files("/test/bytes?size=50&sim_fault=drip:2000"));
         }},
        {"stalled stream",
         [&](ApiService& a) {
             return outcome(
                 a.downloadStream(files("/test/bytes?size=50&sim_fault=drip:2000"), {}, kept));
         }},
    };
    for (const auto& [name, call] : quiet) {
        const auto result = await(call(api));
        ASSERT_TRUE(result.isLeft()) << name;
        EXPECT_EQ(result.left(), (ServerFailure{0, trKey("toast.server_timeout")})) << name;
    }
    EXPECT_EQ(folder.read("kept.db"), "the earlier, whole file");
    // The listing also shows that the failed stream left no partial file beside the target.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"kept.db"});

    // One byte every 40 ms for 30 bytes takes three times the quiet limit, and still arrives.
    const auto slow = await(api.downloadStream(files("/test/bytes?size=30&sim_fault=drip:40"), {},
                                               folder.filePath("slow.db")));
    ASSERT_TRUE(slow.isRight()) << slow.left().message.toStdString();
    EXPECT_EQ(slow.right(), 30);
    // Ten digits at 40 ms each take about 400 ms, as long as the limit itself; the gap between
    // bytes counts, not the total.
    const auto slowJson = await(api.get<int>("/_test/json?body=1234567890&sim_fault=drip:40"));
    ASSERT_TRUE(slowJson.isRight()) << slowJson.left().message.toStdString();
    // The value fits a 32-bit int, whose largest value is 2147483647.
    EXPECT_EQ(slowJson.right(), 1234567890);
}

TEST(AnswerLimits, LimitsComeFromTheEnvironmentAndBadValuesKeepTheDefaults) {
    const AppConfig defaults = AppConfig::defaults();
    EXPECT_EQ(defaults.maxAnswerBytes, 32 * 1024 * 1024);
    EXPECT_EQ(defaults.inactivityTimeoutMs, 30000);
    // Negative, zero and non-numeric values all give the default. So does 99999999999, which is a
    // number but too large for the int that holds the timeout.
    const std::vector<std::tuple<const char*, const char*, qint64, int>> cases{
        {"1048576", "250", 1048576, 250},
        {"-5", "0", defaults.maxAnswerBytes, defaults.inactivityTimeoutMs},
        {"lots", "99999999999", defaults.maxAnswerBytes, defaults.inactivityTimeoutMs},
    };
    for (const auto& [bytes, quiet, expectedBytes, expectedQuiet] : cases) {
        // Starts empty, so variables set for the test process itself cannot change the result.
        QProcessEnvironment environment;
        environment.insert("EBOOK_MAX_ANSWER_BYTES", bytes);
        environment.insert("EBOOK_INACTIVITY_TIMEOUT_MS", quiet);
        const AppConfig config = AppConfig::fromEnvironment(environment);
        EXPECT_EQ(config.maxAnswerBytes, expectedBytes) << bytes;
        EXPECT_EQ(config.inactivityTimeoutMs, expectedQuiet) << quiet;
    }
}

}  // namespace answer_limits_test
