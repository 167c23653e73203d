/*
 * Runs ApiService's two download calls against the shared simulator and checks the bytes, the
 * progress reports, the failure value and what is left on disk. The fixture's download() starts
 * one streamed transfer into a temporary folder while its callback fills progress, so a test reads
 * result, progress and folder together once the call returns. Interrupted, oversized and stalled
 * transfers come from faults, either armed on the simulator beforehand or named in the request's
 * query. Since the simulator outlives a test, SetUp resets it first.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <vector>

#include "ApiTestSupport.h"
#include "TempFolder.h"
#include "core/data/ApiService.h"
#include "core/data/TransferCancel.h"

namespace download_stream_test {

using namespace api_test;

namespace {

// The arguments of one progress callback: the bytes just taken, the running sum including them,
// and the announced length, which is 0 when the server gives none.
struct Progress {
    qint64 chunk;
    qint64 received;
    qint64 total;
};

class DownloadStreamTest : public ::testing::Test {
protected:
    void SetUp() override { resetSimulatorAndLanguage(); }

    // The reports are cleared first, so progress describes the latest transfer alone even when a
    // test downloads in a loop. The callback captures this, which holds because await returns
    // after the transfer has ended.
    Either<ServerFailure, qint64> download(const QString& path, const QString& target,
                                           qint64 maxBytes = ApiService::kMaxStreamBytes,
                                           std::shared_ptr<TransferCancel> cancel = nullptr) {
        progress.clear();
        return await(api.downloadStream(
            simulator.baseUrl() + path,
            [this](qint64 chunk, qint64 received, qint64 total) {
                progress.push_back({chunk, received, total});
            },
            target, maxBytes, std::move(cancel)));
    }
    // Lists the folder by whatever names it holds, so a partial file written beside the target
    // under another name would show up too.
    QStringList files() const { return QDir(folder.path()).entryList(QDir::Files); }

    // The simulator's test body: byte i is i mod 251.
    static QByteArray pattern(int size) {
        // Values run from 0 to 250 and start again at index 251. As 251 shares no factor with
        // power-of-two buffer sizes, a lost or repeated block shifts what follows: 4096 mod 251 is
        // 80, so a missing 4096-byte block shows as a jump of 80.
        QByteArray bytes(size, '\0');
        for (int i = 0; i < size; ++i)
            bytes[i] = static_cast<char>(i % 251);
        return bytes;
    }

    SimulatorProcess& simulator = SimulatorProcess::shared();
    // The token source gives a real value, so a request without an authorization header shows that
    // downloads leave the token out, not that there was none to send.
    ApiService api{simulatorConfig(), [] { return QStringLiteral("secret"); }};
    TempFolder folder;
    std::vector<Progress> progress;
};

}  // namespace

TEST_F(DownloadStreamTest, WritesTheWholeBodyAndReportsEveryChunk) {
    // 3145745 bytes: enough for several chunks, and an odd size, so the body cannot end on the
    // edge of an even-sized buffer.
    constexpr int kSize = 3 * 1024 * 1024 + 17;
    // The second round asks for a chunked body, which carries no length. The bytes must be the
    // same, but the total is then reported as 0.
    for (const bool announced : {true, false}) {
        const QString target = folder.filePath(announced ? "12.db" : "13.db");
        const auto result = download(QStringLiteral("/files/aws/test/bytes?size=%1%2")
                                         .arg(kSize)
                                         .arg(announced ? "" : "&chunked=1"),
                                     target);

        ASSERT_TRUE(result.isRight()) << result.left().message.toStdString();
        EXPECT_EQ(result.right(), kSize);
        EXPECT_EQ(folder.read(QFileInfo(target).fileName()), pattern(kSize));
        ASSERT_FALSE(progress.empty());
        qint64 sum = 0;
        for (const auto& p : progress) {
            sum += p.chunk;
            // The received value already includes the current chunk: chunks of 10 and 20 bytes
            // must report 10 and then 30.
            EXPECT_EQ(p.received, sum);
            EXPECT_EQ(p.total, announced ? kSize : 0);
        }
        EXPECT_EQ(sum, kSize);
    }
    // File downloads carry no token.
    for (const auto& request : simulator.requests(QStringLiteral("/files/")))
        EXPECT_FALSE(request["headers"].contains("authorization"));
}

TEST_F(DownloadStreamTest, FailedTransfersLeaveNoFileAndKeepAnExistingOne) {
    const auto missing =
        download(QStringLiteral("/files/aws/books/999999999.db"), folder.filePath("missing.db"));
    ASSERT_TRUE(missing.isLeft());
    // A refusal by the server keeps its HTTP status, unlike the broken transfers below, which give
    // 0.
    EXPECT_EQ(missing.left().statusCode, 404);
    EXPECT_FALSE(folder.exists("missing.db"));

    // The server announces the whole length and closes the connection early.
    const QString kept = folder.write("kept.db", "the earlier, whole file");
    // One connection is cut partway through the body and one before any of it; both must read as a
    // lost connection and leave the earlier file as it was.
    for (const QString& fault : {QStringLiteral("cut:100000"), QStringLiteral("cut:0")}) {
        simulator.armFault(QStringLiteral("/files/aws/test/bytes"), fault,
                           SimulatorProcess::kOneTransfer);
        const auto cut = download(QStringLiteral("/files/aws/test/bytes?size=2000000"), kept);
        ASSERT_TRUE(cut.isLeft()) << fault.toStdString();
        EXPECT_EQ(cut.left(), (ServerFailure{0, trKey("toast.no_internet")}));
        EXPECT_EQ(folder.read("kept.db"), "the earlier, whole file");
    }
    // Nothing half-written is left behind next to the target.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"kept.db"});
}

TEST_F(DownloadStreamTest, ConnectionRefusedAndUnwritableTarget) {
    ApiService offline(simulatorConfig(), [] { return QString(); });
    // The empty braces pass no progress callback, so this also covers a transfer that has nobody
    // to report to.
    const auto refused =
        await(offline.downloadStream(closedAddress() + "/a.db", {}, folder.filePath("a.db")));
    ASSERT_TRUE(refused.isLeft());
    EXPECT_EQ(refused.left().message, trKey("toast.no_internet"));
    EXPECT_FALSE(folder.exists("a.db"));

    const auto unwritable = download(QStringLiteral("/files/aws/test/bytes?size=10"),
                                     folder.filePath("no/such/dir/a.db"));
    ASSERT_TRUE(unwritable.isLeft());
    // The folders in the path do not exist, so the file cannot be opened. The test asks for some
    // message without fixing its wording.
    EXPECT_FALSE(unwritable.left().message.isEmpty());
}

// A body that would pass its bound stops the transfer before the excess reaches the disk,
// whether the server announces its length or sends it without end; a body exactly at the
// bound arrives.
TEST_F(DownloadStreamTest, ABodyBeyondItsBoundStopsTheTransferAndLeavesNoFile) {
    struct Case {
        const char* what;
        const char* path;
        qint64 maxBytes;
        bool arrives;
        bool bodyTaken;  // false: refused at the announced length, before any byte
    };
    // The first bound is one byte below the announced 200000, so the length alone is enough to
    // refuse. The two cases after it have no usable length and must be stopped by counting. The
    // last has a bound equal to its size, which shows that the limit is inclusive.
    const Case cases[] = {
        {"announced beyond", "/files/aws/test/bytes?size=200000", 199999, false, false},
        {"chunked beyond", "/files/aws/test/bytes?size=2000000&chunked=1", 1000000, false, true},
        {"never ends", "/files/aws/test/bytes?size=10&sim_fault=endless", 3'000'000, false, true},
        {"exactly at the bound", "/files/aws/test/bytes?size=200000&chunked=1", 200000, true, true},
    };
    for (const Case& c : cases) {
        const auto result =
            download(QString::fromLatin1(c.path), folder.filePath("b.db"), c.maxBytes);
        qint64 written = 0;
        for (const auto& p : progress)
            written = std::max(written, p.received);
        // Holds for the refused cases too: with no report the maximum stays 0, and a stopped
        // transfer may report up to its bound but not past it.
        EXPECT_LE(written, c.maxBytes) << c.what;
        if (c.arrives) {
            ASSERT_TRUE(result.isRight()) << c.what;
            EXPECT_EQ(files(), QStringList{"b.db"});
            // Empties the folder again, as a case placed after this one would otherwise find b.db
            // and fail its check for no files.
            QFile::remove(folder.filePath("b.db"));
            continue;
        }
        ASSERT_TRUE(result.isLeft()) << c.what;
        EXPECT_EQ(result.left(), (ServerFailure{0, trKey("toast.file_too_large")})) << c.what;
        EXPECT_TRUE(files().isEmpty()) << c.what << ": " << files().join(' ').toStdString();
        // Compares two truths: reports must be missing exactly when the transfer was refused at
        // its announced length.
        EXPECT_EQ(progress.empty(), !c.bodyTaken) << c.what;
    }
}

// A cancel ends a transfer whose server holds its bytes back at once, not at its next bytes;
// a transfer given a cancelled object asks nothing.
TEST_F(DownloadStreamTest, ACancelEndsAStalledTransferAtOnceAndLeavesNoFile) {
    auto cancel = std::make_shared<TransferCancel>();
    // The timer fires while await below runs the event loop. The cancel object is the timer's
    // context, so the call is dropped if that object is destroyed first.
    QTimer::singleShot(300, cancel.get(), [&] { cancel->cancel(); });
    QElapsedTimer clock;
    clock.start();
    const auto stalled =
        download(QStringLiteral("/files/aws/test/bytes?size=300000&sim_fault=pace:5000"),
                 folder.filePath("c.db"), ApiService::kMaxStreamBytes, cancel);
    // Leaves ample slack over the 300 ms timer, yet stays below the 5000 of the pace fault, so a
    // transfer that waited for its next bytes would fail here.
    EXPECT_LT(clock.elapsed(), 3000);
    ASSERT_TRUE(stalled.isLeft());
    EXPECT_TRUE(files().isEmpty()) << files().join(' ').toStdString();

    // Forgets the stalled request, so the empty list below speaks for the second call alone.
    simulator.clearRequests();
    const auto again = download(QStringLiteral("/files/aws/test/bytes?size=10"),
                                folder.filePath("c.db"), ApiService::kMaxStreamBytes, cancel);
    ASSERT_TRUE(again.isLeft());
    EXPECT_TRUE(simulator.requests(QStringLiteral("/files/")).empty());
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(DownloadStreamTest, DownloadGivesTheWholeBodyOrAFailure) {
    const auto whole = await(api.download(simulator.baseUrl() + "/files/aws/test/bytes?size=5000"));
    ASSERT_TRUE(whole.isRight());
    EXPECT_EQ(whole.right(), pattern(5000));

    const auto missing = await(api.download(simulator.baseUrl() + "/files/aws/books/999999999.db"));
    ASSERT_TRUE(missing.isLeft());
    // The in-memory download gives a 404 with an empty message, so a caller has the status to go
    // by and no sentence to show.
    EXPECT_EQ(missing.left(), (ServerFailure{404, ""}));

    simulator.armFault(QStringLiteral("/files/aws/test/bytes"), QStringLiteral("cut:1000"),
                       SimulatorProcess::kOneTransfer);
    const auto cut = await(api.download(simulator.baseUrl() + "/files/aws/test/bytes?size=5000"));
    ASSERT_TRUE(cut.isLeft());
    EXPECT_EQ(cut.left().statusCode, 0);
}

}  // namespace download_stream_test
