/*
 * Checks the download button's bloc against a simulated server and a real books folder. A press
 * goes in as an event, the shared BookTransfers object carries the transfer, and the result is
 * seen in the bloc's state, in the callbacks of the press and in the files on disk. Because the
 * transfers belong to the fixture and not to the bloc, a download can go on when its bloc is
 * destroyed. Faults and the request log are kept by one simulator for the whole process, so they
 * are cleared between tests.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <optional>

#include "../books/CatalogueWorld.h"
#include "features/books/presentation/BookDownloadBloc.h"
#include "features/books/presentation/BookTransfers.h"
#include "utils/Localization.h"

namespace book_download_bloc_test {

using namespace catalogue_test;
using namespace book_download_event;

namespace {

// An e-book of the shop whose download record has the given TAS-IX flag and a file of at
// least minimumBytes.
qint64 bookOffered(bool tasIx, qint64 minimumBytes = 0) {
    // Asks the server for the records of books 1 to 299 in turn and takes the first that fits.
    // These requests land in the simulator's log too, so a test that counts record requests has to
    // clear the log afterwards. When nothing fits, the test is marked as failed but goes on with
    // -1.
    for (qint64 id = 1; id < 300; ++id) {
        if (id == 185)
            continue;  // the long book takes long
        int status = 0;
        const QByteArray body = SimulatorProcess::shared().getBlocking(
            QStringLiteral("/api/v2/download/%1").arg(id), &status);
        // Numbers without a downloadable record are passed over.
        if (status != 200)
            continue;
        const auto record = nlohmann::ordered_json::parse(body.toStdString())["payload"][0];
        if (record["tas_ix"] == tasIx && record["file_size"].get<qint64>() >= minimumBytes)
            return id;
    }
    ADD_FAILURE() << "no e-book with tas_ix " << tasIx << " of " << minimumBytes << " bytes";
    return -1;
}

// Gives each test a fresh catalogue, transfers and counters, with no fault armed and an empty
// request log.
class BookDownloadBlocTest : public ::testing::Test {
protected:
    BookDownloadBlocTest() {
        SimulatorProcess::shared().clearFaults();
        SimulatorProcess::shared().clearRequests();
    }
    // Runs even when an ASSERT has ended the test early, so an armed fault cannot reach the next
    // test.
    ~BookDownloadBlocTest() override { SimulatorProcess::shared().clearFaults(); }

    // Blocs made here share the fixture's transfers, which lets a second bloc find the download
    // that a first one began. The callback writes to the fixture's reports, so a bloc must not
    // outlive the fixture.
    std::unique_ptr<BookDownloadBloc> makeBloc() {
        return std::make_unique<BookDownloadBloc>(
            transfers, FileService::instance(),
            [this](const QString& error) { reports.append(error); });
    }
    // True once a download has ended either way; waiting for success alone would turn a failure
    // into a timeout without a reason.
    static bool settled(const BookDownloadBloc& bloc) {
        return bloc.state().status == SubmissionStatus::success ||
               bloc.state().status == SubmissionStatus::failure;
    }
    // What the books folder holds besides nothing: leftovers of a transfer would show here.
    static QStringList booksFolder() {
        return QDir(FileService::instance().booksDirectory())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    CatalogueWorld world;
    // Uses the repository and the api of world, so it has to be declared after it: members are
    // destroyed in reverse order, and the transfers go first.
    BookTransfers transfers{*world.repository, *world.api, FileService::instance()};
    // Errors given to the bloc's own callback, such as a file that could not be deleted; messages
    // for a press go to errors instead.
    QStringList reports;
    int successes = 0;
    QStringList errors;
    // Builds a press whose callbacks count successes and collect messages in the fixture, so
    // presses of several blocs add up in the same place.
    GetData getData(qint64 id) {
        return GetData{id, [this] { ++successes; },
                       [this](const QString& message) { errors.append(message); }};
    }
};

}  // namespace

TEST_F(BookDownloadBlocTest, DownloadsFromTheAddressTheRecordsFlagChooses) {
    struct Case {
        bool tasIx;
        const char* server;
        NetworkType network;
    };
    for (const Case& c : {Case{true, "/files/tasix/books/", NetworkType::tasIx},
                          Case{false, "/files/aws/books/", NetworkType::aws}}) {
        const qint64 id = bookOffered(c.tasIx);
        auto bloc = makeBloc();
        StateLog<BookDownloadBloc> log(*bloc);
        bloc->add(CheckDownloadedFile{id});
        bloc->add(getData(id));
        ASSERT_TRUE(waitUntil([&] { return settled(*bloc); })) << c.server;

        EXPECT_EQ(bloc->state().status, SubmissionStatus::success) << bloc->error().toStdString();
        // The first state logged is the running download, so the check of a book without a file
        // must not show a result of its own before it.
        EXPECT_EQ(log.states.front().status, SubmissionStatus::inProgress);
        EXPECT_EQ(bloc->state().networkType, c.network);
        EXPECT_EQ(bloc->networkName(), c.tasIx ? "Tas-Ix" : "AWS");
        EXPECT_TRUE(FileService::instance().hasBookFile(id));
        // Looks only at paths under the expected server folder, so the record requests made by
        // bookOffered do not disturb the count of one.
        const auto fetched = SimulatorProcess::shared().requests(c.server);
        ASSERT_EQ(fetched.size(), 1u) << c.server;
        EXPECT_EQ(fetched[0]["path"], std::string(c.server) + std::to_string(id) + ".db");
        EXPECT_EQ(successes, 1);
        EXPECT_TRUE(errors.isEmpty());
        // The second round uses the same fixture and again expects exactly one request and one
        // success.
        SimulatorProcess::shared().clearRequests();
        successes = 0;
    }
}

TEST_F(BookDownloadBlocTest, ProgressGrowsWhileTheLongBookArrives) {
    const qint64 longBook = 185;
    auto bloc = makeBloc();
    StateLog<BookDownloadBloc> log(*bloc);
    bloc->add(getData(longBook));
    ASSERT_TRUE(waitUntil([&] { return settled(*bloc); }, 60000));
    ASSERT_EQ(bloc->status(), SubmissionStatus::success) << bloc->error().toStdString();

    QList<double> shown;
    // States without progress are left out, so the list holds only the steps a user would see as a
    // growing number.
    for (const BookDownloadState& state : log.states) {
        if (state.status == SubmissionStatus::inProgress && state.percent > 0)
            shown.append(state.percent);
    }
    ASSERT_GE(shown.size(), 2) << "several steps of progress are shown";
    // Equal neighbours are allowed; only a step backwards fails.
    EXPECT_TRUE(std::is_sorted(shown.cbegin(), shown.cend()));
    EXPECT_LE(shown.last(), 100.0);
}

TEST_F(BookDownloadBlocTest, APresentFileIsReadyWithoutAnyRequestAndDeleteRemovesIt) {
    world.writeBookFile(42);
    auto bloc = makeBloc();
    bloc->add(CheckDownloadedFile{42});
    ASSERT_TRUE(waitUntil([&] { return bloc->status() == SubmissionStatus::success; }));
    // The file on disk has to be enough to show the book as ready, without asking the server.
    EXPECT_TRUE(SimulatorProcess::shared().requests("/api").empty());

    bloc->add(BookFileDeleted{42});
    ASSERT_TRUE(waitUntil([&] { return bloc->status() == SubmissionStatus::initial; }));
    EXPECT_FALSE(FileService::instance().hasBookFile(42));
    EXPECT_EQ(bloc->state(), BookDownloadState{});
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(BookDownloadBlocTest, AFileThatCannotBeDeletedIsReportedAndTheButtonStartsOver) {
    // A folder where the book file should be cannot be removed as a file.
    QDir().mkpath(FileService::instance().getBookPath(7) + "/blocker");
    auto bloc = makeBloc();
    bloc->add(CheckDownloadedFile{7});
    // The folder counts as a present file here, which brings the bloc to the state from which a
    // deletion can be asked for.
    ASSERT_TRUE(waitUntil([&] { return bloc->status() == SubmissionStatus::success; }));
    bloc->add(BookFileDeleted{7});
    ASSERT_TRUE(waitUntil([&] { return bloc->status() == SubmissionStatus::initial; }));
    // The failed deletion is reported once, and the button still returns to its initial state.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains(FileService::instance().getBookPath(7)));
}

TEST_F(BookDownloadBlocTest, AFailedRequestOrTransferLeavesNoFileAndTheNextPressSucceeds) {
    const qint64 id = bookOffered(false);
    struct Case {
        const char* prefix;
        const char* fault;
        const char* messageKey;  // nullptr: any message
    };
    // A file that never ends stops at the book's size; a captive portal's page or a body cut
    // short is no book and is not kept.
    for (const Case& c : {Case{"/api/v2/download/", "http500", nullptr},
                          Case{"/files/aws/books/", "cut:20000", nullptr},
                          Case{"/files/aws/books/", "http500", nullptr},
                          Case{"/files/aws/books/", "endless", "toast.file_too_large"},
                          Case{"/files/aws/books/", "html-instead-of-file", "btsheet.not_a_book"},
                          Case{"/files/aws/books/", "short-length", "toast.no_internet"}}) {
        // Armed anew for each case, because the fault is cleared further down to let the second
        // press succeed.
        SimulatorProcess::shared().armFault(c.prefix, c.fault, SimulatorProcess::kOneTransfer);
        auto bloc = makeBloc();
        StateLog<BookDownloadBloc> log(*bloc);
        bloc->add(getData(id));
        ASSERT_TRUE(waitUntil([&] { return settled(*bloc); })) << c.fault;

        EXPECT_EQ(bloc->status(), SubmissionStatus::failure) << c.prefix << c.fault;
        EXPECT_FALSE(bloc->error().isEmpty()) << c.prefix << c.fault;
        if (c.messageKey) {
            EXPECT_EQ(bloc->error(), trKey(c.messageKey)) << c.fault;
        }
        for (const BookDownloadState& state : log.states)
            EXPECT_LE(state.percent, 100.0) << c.fault;
        EXPECT_FALSE(FileService::instance().hasBookFile(id)) << c.fault;
        // No progress for this book means that the transfers no longer hold a running download, so
        // the next press can start a new one.
        EXPECT_FALSE(transfers.progress(id)) << c.fault;
        EXPECT_EQ(bloc->percent(), 0.0);
        ASSERT_EQ(errors.size(), 1);
        EXPECT_EQ(errors[0], bloc->error());
        // The whole folder is checked, hidden files included, since a leftover temporary file
        // would not be found under the book's final name.
        EXPECT_TRUE(booksFolder().isEmpty()) << booksFolder().join(' ').toStdString();
        // Gives progress reports that are still queued time to arrive before the percentage is
        // read again.
        drainEvents(20);
        EXPECT_EQ(bloc->percent(), 0.0) << "late progress reports do not come back";

        SimulatorProcess::shared().clearFaults();
        bloc->add(getData(id));
        ASSERT_TRUE(waitUntil([&] { return bloc->status() == SubmissionStatus::success; }))
            << c.prefix << c.fault;
        EXPECT_TRUE(FileService::instance().hasBookFile(id));
        // Removes the downloaded book and the collected message, because the next case expects no
        // file and exactly one error.
        QFile::remove(FileService::instance().getBookPath(id));
        errors.clear();
    }
}

// The page closed while its book downloads and opened again: the download went on, the new
// button shows it at once and a press joins it; the file is asked for once and only the new
// press's callback runs.
TEST_F(BookDownloadBlocTest, AButtonMadeWhileItsBookDownloadsShowsAndJoinsTheDownload) {
    // A file of at least 300,000 bytes, so that the paced transfer is still running when the
    // second bloc joins it.
    const qint64 id = bookOffered(false, 300'000);
    // The search for a fitting book asked for records under the same address that is counted
    // below; without clearing, the count would not be one.
    SimulatorProcess::shared().clearRequests();
    SimulatorProcess::shared().armFault("/files/aws/books/", "pace:300");
    {
        // Lives only in this block: the bloc is destroyed in the middle of the download, which
        // goes on in the fixture's transfers.
        auto closed = makeBloc();
        closed->add(getData(id));
        ASSERT_TRUE(waitUntil([&] { return closed->percent() > 0; }, 10000));
    }
    auto reopened = makeBloc();
    StateLog<BookDownloadBloc> log(*reopened);
    reopened->add(CheckDownloadedFile{id});
    // Progress shows up before any press on this bloc, so it can only come from the download
    // already under way.
    ASSERT_TRUE(waitUntil([&] { return reopened->percent() > 0; }));
    EXPECT_EQ(reopened->status(), SubmissionStatus::inProgress);
    EXPECT_EQ(reopened->networkName(), "AWS");
    reopened->add(getData(id));
    ASSERT_TRUE(waitUntil([&] { return settled(*reopened); }, 30000));

    EXPECT_EQ(reopened->status(), SubmissionStatus::success) << reopened->error().toStdString();
    // Both presses add to the same counter, so a value of 1 means that the closed bloc's callback
    // did not run.
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(SimulatorProcess::shared().requests("/files/aws/books/").size(), 1u);
    EXPECT_EQ(SimulatorProcess::shared().requests("/api/v2/download/").size(), 1u);
    // One file under the final name and nothing else, so the temporary file is gone as well.
    EXPECT_EQ(booksFolder(), QStringList{QString::number(id) + ".db"});
    QList<double> shown;
    for (const BookDownloadState& state : log.states)
        shown.append(state.percent);
    EXPECT_TRUE(std::is_sorted(shown.cbegin(), shown.cend()))
        << "the progress of one transfer, never a second one from the start";
}

// Cancel stops the running download: the button starts over at once, no callback runs, the
// temporary file goes, and the next press downloads the book anew.
TEST_F(BookDownloadBlocTest, CancelStopsTheDownloadAndRemovesItsTemporaryFile) {
    const qint64 id = bookOffered(false, 300'000);
    SimulatorProcess::shared().armFault("/files/aws/books/", "pace:300");
    auto bloc = makeBloc();
    bloc->add(getData(id));
    ASSERT_TRUE(waitUntil([&] { return bloc->percent() > 0; }, 10000));
    // While the transfer runs, the book must not be found under its final name, or a partial file
    // would pass for a finished one.
    EXPECT_FALSE(FileService::instance().hasBookFile(id));

    bloc->add(DownloadCancelled{id});
    ASSERT_TRUE(waitUntil([&] { return bloc->status() == SubmissionStatus::initial; }, 2000));
    EXPECT_EQ(bloc->state(), BookDownloadState{});
    EXPECT_FALSE(transfers.progress(id));
    // The folder is waited for separately, because the temporary file may go a little later than
    // the button returns to its initial state.
    EXPECT_TRUE(waitUntil([&] { return booksFolder().isEmpty(); }, 2000))
        << booksFolder().join(' ').toStdString();
    drainEvents(20);
    EXPECT_EQ(bloc->state(), BookDownloadState{}) << "nothing of the stopped transfer comes back";
    EXPECT_EQ(successes, 0);
    EXPECT_TRUE(errors.isEmpty());

    // The cancelled book must not be blocked or remembered: the same bloc loads it again from the
    // start. The pace fault has not been cleared, hence the long wait.
    bloc->add(getData(id));
    ASSERT_TRUE(waitUntil([&] { return settled(*bloc); }, 30000));
    EXPECT_EQ(bloc->status(), SubmissionStatus::success) << bloc->error().toStdString();
    EXPECT_EQ(booksFolder(), QStringList{QString::number(id) + ".db"});
    // The cancelled press added nothing, so the one success belongs to this second press.
    EXPECT_EQ(successes, 1);
}

}  // namespace book_download_bloc_test
