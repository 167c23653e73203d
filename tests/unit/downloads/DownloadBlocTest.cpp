/*
 * Runs the download queue against the simulator's file server and checks its order, its handling
 * of duplicates, cancelling and failed transfers, and its size limit. The fixture picks three
 * tracks of one audiobook; a test adds events to the bloc, waits until the state shows their
 * effect, then compares the recorded states and the files on disk with what it expects. Faults
 * armed in the simulator delay or break a transfer at a chosen url. The simulator process is
 * shared, so the fixture clears its faults before and after a test.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "../books/CatalogueWorld.h"
#include "features/common/data/DownloadLimit.h"
#include "features/common/presentation/DownloadBloc.h"
#include "utils/Localization.h"

namespace download_bloc_test {

using namespace catalogue_test;
using namespace download_event;

namespace {

// One audio file as the catalogue describes it; size is the catalogue's figure, which finished
// files are compared with.
struct Track {
    QString url;
    qint64 size = 0;
    QString path;  // where the queue saves it
};

// The shop's first audiobook with at least `count` tracks, fetched from the internet server.
QList<Track> audiobookTracks(int count, qint64* bookId) {
    auto& simulator = SimulatorProcess::shared();
    const auto media = nlohmann::ordered_json::parse(
        simulator.getBlocking("/api/v2/media?limit=1000&fields=id&mtype=audiobook").toStdString());
    for (const auto& item : media["items"]) {
        const qint64 id = item["id"].get<qint64>();
        const auto audiobook = nlohmann::ordered_json::parse(
            simulator.getBlocking(QStringLiteral("/api/v1/audio/%1?expand=items").arg(id))
                .toStdString());
        // Shorter audiobooks are passed over, so a returned list has exactly count entries.
        if (static_cast<int>(audiobook["items"].size()) < count)
            continue;
        QList<Track> tracks;
        for (const auto& track : audiobook["items"]) {
            const QString url = QString::fromStdString(track["aws_url"].get<std::string>());
            // The file name is the last segment of the url, so a url ending in /7/03.mp3 is saved
            // as 03.mp3 in the book's audio folder.
            tracks.append({url, track["file_size"].get<qint64>(),
                           FileService::instance().getAudioPath(id, url.section('/', -1))});
            if (tracks.size() == count)
                break;
        }
        *bookId = id;
        return tracks;
    }
    // ADD_FAILURE marks the test as failed but does not leave the function, so the empty list is
    // still returned and *bookId keeps the caller's value.
    ADD_FAILURE() << "the simulator has no audiobook with " << count << " tracks";
    return {};
}

class DownloadBlocTest : public ::testing::Test {
protected:
    // The members are already built when this body runs. Faults go first, so that one left armed
    // cannot disturb the catalogue lookups, and the request log is emptied so that a test can
    // count its own transfers.
    DownloadBlocTest() {
        SimulatorProcess::shared().clearFaults();
        SimulatorProcess::shared().clearRequests();
        tracks = audiobookTracks(3, &bookId);
    }
    ~DownloadBlocTest() override { SimulatorProcess::shared().clearFaults(); }

    // Holds back the file server's answers for url, so the queue is seen while it runs.
    void slowDown(const Track& track, int count = 1) {
        SimulatorProcess::shared().armFault(QUrl(track.url).path(), "delay:400", count);
    }
    // Nothing runs, nothing waits and no download is still tracked. Tests wait for the queue to
    // fill or a transfer to start before they wait for this, so that they see the end of the work
    // and not the state before it.
    bool idleAndEmpty() const {
        return bloc.state().isIdle() && bloc.state().queue.isEmpty() &&
               bloc.state().downloads.isEmpty();
    }
    // The urls in the order the queue started them.
    QStringList started() const {
        // Joins neighbouring states with the same url and skips those without one: a, a, none, c,
        // c, b gives a, c, b. A url that runs again straight after itself is therefore listed
        // once.
        QStringList urls;
        for (const DownloadState& state : log.states) {
            const QString url = state.currentDownloading.url;
            if (!url.isEmpty() && (urls.isEmpty() || urls.last() != url))
                urls.append(url);
        }
        return urls;
    }

    // The order of these members matters: bloc uses world's api and log watches bloc, so they are
    // built in this order and destroyed in reverse.
    CatalogueWorld world;
    qint64 bookId = -1;
    QList<Track> tracks;
    DownloadBloc bloc{*world.api, FileService::instance()};
    StateLog<DownloadBloc> log{bloc};
};

}  // namespace

// The first track is delayed so that the other events arrive while it still runs. That makes the
// difference between the queue's order and the running item visible.
TEST_F(DownloadBlocTest, ItemsWaitTheirTurnAndAddFirstGoesBeforeTheWaitingOnes) {
    ASSERT_EQ(tracks.size(), 3);
    const Track& a = tracks[0];
    const Track& b = tracks[1];
    const Track& c = tracks[2];
    slowDown(a);
    int doneC = 0;
    bool cWrittenWhenDone = false;
    bloc.add(AddToQueue{a.url, bookId, a.size, {}, false});
    bloc.add(AddToQueue{b.url, bookId, b.size, {}, false});
    bloc.add(AddToQueue{b.url, bookId, b.size, {}, false});  // already queued: no change
    bloc.add(AddToQueue{c.url, bookId, c.size,
                        [&] {
                            // Counts the calls and notes whether the file is already there at that
                            // moment; looking after the queue has ended would not show that the
                            // file came before the callback.
                            ++doneC;
                            cWrittenWhenDone = QFileInfo::exists(c.path);
                        },
                        true});
    ASSERT_TRUE(waitUntil([&] { return bloc.state().queue.size() == 3; }));
    // The queue includes the running item, and an item added first is placed even before it. The
    // list order is thus c, a, b while the transfers run a, c, b.
    EXPECT_EQ(bloc.state().queue, (QStringList{c.url, a.url, b.url}));
    EXPECT_EQ(bloc.state().currentDownloading.url, a.url) << "the running item goes on";

    ASSERT_TRUE(waitUntil([&] { return idleAndEmpty(); }));
    EXPECT_EQ(started(), (QStringList{a.url, c.url, b.url}));
    for (const Track& track : tracks)
        EXPECT_EQ(QFileInfo(track.path).size(), track.size) << track.url.toStdString();
    EXPECT_EQ(doneC, 1) << "onDone of an item that had to wait still runs, once";
    EXPECT_TRUE(cWrittenWhenDone);

    bool sawProgress = false;
    for (const DownloadState& state : log.states) {
        const DownloadModel& current = state.currentDownloading;
        // States without received bytes are left out, because a transfer that has just been set up
        // has no chunk to compare yet.
        if (current.received > 0) {
            sawProgress = true;
            EXPECT_GT(current.chunkBytes, 0);
            EXPECT_LE(current.received, current.total);
        }
        // Four events were added for three urls, so a fourth entry would mean that the repeated
        // one was accepted.
        EXPECT_LE(state.queue.size(), 3);
    }
    EXPECT_TRUE(sawProgress);
}

TEST_F(DownloadBlocTest, CheckAndDownloadSkipsFilesThatExistAndUrlsThatAreQueued) {
    // Opening a file for writing does not create its folder, so the folder has to be made first.
    QDir().mkpath(QFileInfo(tracks[0].path).absolutePath());
    QFile existing(tracks[0].path);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("kept");
    // Closing flushes the four bytes to disk before the bloc looks for the file.
    existing.close();
    // The delay keeps this track in the queue while its second request is handled.
    slowDown(tracks[1]);

    bloc.add(CheckAndDownload{bookId, tracks[0].url, tracks[0].size});
    bloc.add(CheckAndDownload{bookId, tracks[1].url, tracks[1].size});
    bloc.add(CheckAndDownload{bookId, tracks[1].url, tracks[1].size});
    ASSERT_TRUE(waitUntil([&] { return !bloc.state().isIdle(); }));
    EXPECT_EQ(bloc.state().queue, QStringList{tracks[1].url});
    ASSERT_TRUE(waitUntil([&] { return idleAndEmpty(); }));
    // A download over the existing file would have replaced this text. The path is made relative
    // because the folder helper reads by a path inside itself.
    EXPECT_EQ(world.local.read(QDir(world.local.path()).relativeFilePath(tracks[0].path)), "kept");
    // A single request at the file server shows that the repeated url was dropped and not fetched
    // again later.
    EXPECT_EQ(SimulatorProcess::shared().requests(QUrl(tracks[1].url).path()).size(), 1u);
}

TEST_F(DownloadBlocTest,
       CancellingAWaitingItemKeepsTheRunningOneAndCancellingTheRunningOneStopsIt) {
    // Both delays are needed: the first track must still run when the third is cancelled, and the
    // second must run long enough to be seen as the current one.
    slowDown(tracks[0]);
    slowDown(tracks[1]);
    int doneA = 0;
    bloc.add(AddToQueue{tracks[0].url, bookId, tracks[0].size, [&] { ++doneA; }, false});
    bloc.add(AddToQueue{tracks[1].url, bookId, tracks[1].size, {}, false});
    bloc.add(AddToQueue{tracks[2].url, bookId, tracks[2].size, {}, false});
    ASSERT_TRUE(waitUntil([&] { return bloc.state().queue.size() == 3; }));

    bloc.add(Cancelled{tracks[2].url, false});
    // Waiting for the shorter queue makes sure the event was handled before the running item is
    // checked.
    ASSERT_TRUE(waitUntil([&] { return bloc.state().queue.size() == 2; }));
    EXPECT_EQ(bloc.state().currentDownloading.url, tracks[0].url);

    bloc.add(Cancelled{tracks[0].url, false});
    ASSERT_TRUE(waitUntil([&] { return bloc.state().currentDownloading.url == tracks[1].url; }))
        << "the waiting item starts when the running one is cancelled";
    EXPECT_EQ(bloc.state().queue, QStringList{tracks[1].url});

    ASSERT_TRUE(waitUntil([&] { return idleAndEmpty(); }));
    EXPECT_TRUE(QFileInfo::exists(tracks[1].path));
    EXPECT_FALSE(QFileInfo::exists(tracks[0].path)) << "a cancelled transfer writes no file";
    EXPECT_FALSE(QFileInfo::exists(tracks[2].path));
    // Cancelling counts as neither success nor completion, so the callback is not run.
    EXPECT_EQ(doneA, 0);
    // Comparing the whole folder, and not just the three known paths, also catches temporary files
    // under other names.
    EXPECT_EQ(QDir(FileService::instance().getAudioDir(bookId)).entryList(QDir::Files),
              QStringList{tracks[1].url.section('/', -1)})
        << "no partial files are left";
}

TEST_F(DownloadBlocTest, CancellingEverythingEndsEmptyAndStartsNothing) {
    slowDown(tracks[0]);
    QStringList urls;
    for (const Track& track : tracks) {
        bloc.add(AddToQueue{track.url, bookId, track.size, {}, false});
        urls.append(track.url);
    }
    // All three must be queued before the cancel, or it could not show that waiting items are
    // dropped too.
    ASSERT_TRUE(waitUntil([&] { return bloc.state().queue.size() == 3; }));
    bloc.add(CancelledAll{urls});
    ASSERT_TRUE(waitUntil([&] { return idleAndEmpty(); }));
    // Gives a wrongly started transfer time to appear in the log; the queue is already empty here,
    // so no state change can be waited for.
    drainEvents(50);
    EXPECT_EQ(started(), QStringList{tracks[0].url});
    EXPECT_TRUE(idleAndEmpty());
}

TEST_F(DownloadBlocTest, AFailedTransferLeavesNoFileAndTheNextItemStillRuns) {
    for (const char* fault : {"http500", "cut:1000"}) {
        SimulatorProcess::shared().armFault(QUrl(tracks[0].url).path(), fault,
                                            SimulatorProcess::kOneTransfer);
        // A new queue for each fault starts without the previous pass's lastFailure, which would
        // otherwise satisfy the checks below. The fixture's own bloc gets no events in this test.
        DownloadBloc queue{*world.api, FileService::instance()};
        queue.add(AddToQueue{tracks[0].url, bookId, tracks[0].size, {}, false});
        queue.add(AddToQueue{tracks[1].url, bookId, tracks[1].size, {}, false});
        ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(tracks[1].path); })) << fault;
        ASSERT_TRUE(waitUntil([&] { return queue.state().queue.isEmpty(); })) << fault;
        EXPECT_TRUE(queue.state().isIdle());
        EXPECT_FALSE(QFileInfo::exists(tracks[0].path)) << fault;
        // The failure is still there after the second track succeeded, so a later success does not
        // wipe it.
        EXPECT_EQ(queue.state().lastFailure.url, tracks[0].url) << fault;
        EXPECT_FALSE(queue.state().lastFailure.message.isEmpty()) << fault;
        // Without this the next pass would find the second track's file at once and its wait would
        // prove nothing.
        QFile::remove(tracks[1].path);
        SimulatorProcess::shared().clearFaults();
    }
}

// A file server whose answer never ends: the track's transfer stops before it passes the
// track's size in the catalogue (with its margin), fails with a message that says so and
// leaves no file.
TEST_F(DownloadBlocTest, AnEndlessTrackStopsAtItsSizeAndLeavesNoFile) {
    const Track& track = tracks[0];
    SimulatorProcess::shared().armFault(QUrl(track.url).path(), "endless",
                                        SimulatorProcess::kOneTransfer);
    bloc.add(AddToQueue{track.url, bookId, track.size, {}, false});
    // The wait is on the failure because an endless answer gives no completion to wait for.
    ASSERT_TRUE(waitUntil([&] { return !bloc.state().lastFailure.url.isEmpty(); }, 10000));

    EXPECT_EQ(bloc.state().lastFailure,
              (DownloadFailure{track.url, trKey("toast.file_too_large")}));
    // The failure itself says the bytes passed the limit; the progress shown never did. (Whether
    // any progress was shown before the failure depends on timing.)
    qint64 received = 0;
    // Takes the highest progress in the log. It stays 0 when no progress was recorded, and the
    // limit check then still holds.
    for (const DownloadState& state : log.states)
        received = std::max(received, state.currentDownloading.received);
    EXPECT_LE(received, DownloadLimit::forSize(track.size, DownloadLimit::kTrackCeiling));
    EXPECT_TRUE(idleAndEmpty());
    EXPECT_TRUE(QDir(FileService::instance().getAudioDir(bookId)).entryList(QDir::Files).isEmpty())
        << "no partial file is left";
}

}  // namespace download_bloc_test
