/*
 * Tests the audiobook details page with its audio, download and player blocs joined together,
 * while playback, clock and connectivity are fakes. The page loads the tracks, the first one is
 * downloaded and prepared in the player, and further downloads start from the row or download-all
 * buttons. The player asks for downloads through a callback that feeds the same download queue as
 * the page. The blocs belong to the fixture and outlive the page, so a test can close it and open
 * another while playback goes on. Much of this runs through events, so the tests wait for a state
 * before they check files, rows or calls.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "../books/CatalogueWorld.h"
#include "FakeAudioPlaybackService.h"
#include "FakeConnectivityWatcher.h"
#include "VirtualClock.h"
#include "features/audio/data/AudioRemoteDataSource.h"
#include "features/audio/presentation/AudioBloc.h"
#include "features/audio/presentation/AudioDetailsController.h"
#include "features/audio/presentation/PlayerBloc.h"
#include "features/common/data/NetworkDataSource.h"
#include "features/common/data/NetworkRepositoryImpl.h"
#include "features/common/presentation/DownloadBloc.h"
#include "features/common/presentation/NetworkBloc.h"

namespace audio_details_controller_test {

using namespace catalogue_test;

namespace {

// The simulated shop's audiobooks, as the catalogue stores them.
QList<BookModel> audiobooks() {
    // The tests pick their audiobooks by index, 0 to 7, and no two tests share one. A new test
    // should take an index of its own, so that it does not meet files already downloaded for
    // another.
    const QByteArray body = SimulatorProcess::shared()
                                .fetch(
                                    "/api/v2/media?limit=1000&fields=id,title,mtype,lang"
                                    "&mtype=audiobook")
                                .body;
    const auto answer = nlohmann::ordered_json::parse(body.toStdString());
    QList<BookModel> books;
    for (const auto& item : answer["items"])
        books.append(BookModel::fromMap(item));
    return books;
}

class AudioDetailsTest : public ::testing::Test {
protected:
    // The simulator is shared between tests, and one test switches its network, so the network is
    // set back along with the faults and requests.
    AudioDetailsTest() {
        SimulatorProcess::shared().clearFaults();
        SimulatorProcess::shared().clearRequests();
        SimulatorProcess::shared().setNetwork("internet");
    }
    ~AudioDetailsTest() override {
        // The page goes first, before the faults and the network are changed under it.
        details.reset();
        SimulatorProcess::shared().clearFaults();
        SimulatorProcess::shared().setNetwork("internet");
    }

    // Opens the details of an audiobook and waits for its tracks.
    AudioDetailsController& open(const BookEntity& book) {
        // The services are handed over as plain pointers, so the fixture keeps ownership.
        // `network` is null here unless `useTasIxNetwork` ran earlier, so that call has to come
        // before this one. The assignment builds the new page before it destroys an old one, which
        // is why tests that reopen reset `details` first.
        details = std::make_unique<AudioDetailsController>(
            AudioDetailsController::Services{&audio, world.audio.get(), &player, &downloads,
                                             network.get()},
            book);
        details->open();
        // EXPECT and not ASSERT, because a failing ASSERT returns without a value and this
        // function returns a reference.
        EXPECT_TRUE(waitUntil(
            [&] { return details->status() == static_cast<int>(SubmissionStatus::success); }));
        return *details;
    }
    QString fileOf(const BookEntity& book, const AudioItemEntity& track) const {
        return FileService::instance().getAudioPath(book.id, track.getAwsName());
    }
    QList<AudioItemEntity> tracks() const { return audio.state().audios; }
    // Also true before anything has been queued, so after starting a download it has to be
    // combined with a sign that the download took place.
    bool idle() const { return downloads.state().queue.isEmpty(); }
    // Reads the row through the model's index and role, the same way a view does.
    QVariant row(int index, AudioTrackListModel::Role role) const {
        return details->tracks()->data(details->tracks()->index(index), role);
    }
    // Without it the page has no network state and uses the internet addresses.
    void useTasIxNetwork() {
        // The simulator is switched before the bloc starts to listen, so that its check already
        // meets the TAS-IX network.
        SimulatorProcess::shared().setNetwork("tasix");
        network = std::make_unique<NetworkBloc>(watcher, NetworkCheckingUseCase(networkRepository));
        network->listenConnection();
        // Both conditions are needed: the page picks its addresses by this state, and opening it
        // earlier could still find the type unknown.
        ASSERT_TRUE(waitUntil([&] {
            return network->state().isConnected &&
                   network->state().networkType == NetworkType::tasIx;
        }));
    }

    CatalogueWorld world;
    AudioRemoteDataSource remote{*world.api};
    AudioBloc audio{remote, *world.audio, *world.books};
    FakeAudioPlaybackService playback;
    VirtualClock clock;
    // Declared before the player, whose callback adds to it, so it exists for as long as the
    // player does.
    DownloadBloc downloads{*world.api, FileService::instance()};
    // Download wishes of the player go into the same queue that the page uses.
    PlayerBloc player{playback,
                      clock,
                      [this](qint64 bookId, QString url, qint64 size) {
                          downloads.add(download_event::CheckAndDownload{bookId, url, size});
                      },
                      {}};
    FakeConnectivityWatcher watcher{{ConnectionKind::ethernet}};
    NetworkDataSource networkSource{*world.api};
    NetworkRepositoryImpl networkRepository{networkSource};
    // Stays null in the tests that do not choose a network. It is declared after the watcher and
    // the repository it is built from, so it is destroyed before them.
    std::unique_ptr<NetworkBloc> network;
    // Declared last and so destroyed first, as it holds pointers to the members above.
    std::unique_ptr<AudioDetailsController> details;
};

}  // namespace

TEST_F(AudioDetailsTest, OpeningFetchesTheFirstTrackFirstAndPreparesThePlayer) {
    const BookModel book = audiobooks()[0];
    QStringList started;
    // Listens from before the opening, or the first download could be missed. An address is noted
    // when it becomes the current one, so progress on the same file adds nothing.
    downloads.listen([&](const DownloadState& previous, const DownloadState& current) {
        if (current.currentDownloading.url != previous.currentDownloading.url &&
            !current.currentDownloading.url.isEmpty())
            started.append(current.currentDownloading.url);
    });
    AudioDetailsController& page = open(book);
    ASSERT_GE(tracks().size(), 3);
    EXPECT_EQ(page.tracks()->count(), tracks().size());
    ASSERT_TRUE(waitUntil([&] { return player.state().initialItem.id == tracks()[0].id; }));
    // Exactly one download, the first track, has started: opening does not fetch the rest.
    EXPECT_EQ(started, QStringList{tracks()[0].preferredUrl()});
    EXPECT_TRUE(QFileInfo::exists(fileOf(book, tracks()[0])));
    EXPECT_EQ(player.state().status, PlayerStatus::initial) << "prepared, not played";
    EXPECT_EQ(player.state().totalDuration, tracks()[0].second);
    // The row is waited for separately, because the player being ready does not mean that the list
    // has been updated too.
    ASSERT_TRUE(waitUntil([&] { return row(0, AudioTrackListModel::DownloadedRole).toBool(); }));

    // The download-all row covers the other tracks.
    EXPECT_TRUE(page.showDownloadAll());
    // Starts at 1, since the first track is already downloaded. With tracks of 100, 200 and 300
    // bytes the row would show 500.
    qint64 bytes = 0;
    for (qsizetype i = 1; i < tracks().size(); ++i)
        bytes += tracks()[i].fileSize;
    EXPECT_EQ(page.downloadAllBytes(), bytes);
}

TEST_F(AudioDetailsTest, DownloadAllFetchesEveryTrackInOrderWithProgress) {
    const BookModel book = audiobooks()[1];
    AudioDetailsController& page = open(book);
    // The first track must be finished before the listener is attached, or its download would be
    // counted with the others. An id of -1 means that the player has no prepared track yet.
    ASSERT_TRUE(waitUntil([&] { return idle() && player.state().initialItem.id != -1; }));
    QStringList started;
    int progressReports = 0;
    int mostQueued = 0;
    downloads.listen([&](const DownloadState& previous, const DownloadState& current) {
        const DownloadModel& running = current.currentDownloading;
        if (running.url != previous.currentDownloading.url && !running.url.isEmpty())
            started.append(running.url);
        // Counts a state only if bytes have arrived and the running download itself has changed,
        // so changes elsewhere in the state are left out.
        if (running.received > 0 && !(running == previous.currentDownloading))
            ++progressReports;
        mostQueued = std::max(mostQueued, static_cast<int>(current.queue.size()));
    });

    page.toggleDownloadAll();
    EXPECT_TRUE(page.downloadingAll());
    ASSERT_TRUE(waitUntil([&] { return !page.showDownloadAll(); }, 30000))
        << "the row goes once its bytes are counted down";
    ASSERT_TRUE(waitUntil([&] { return idle(); }));

    QStringList expected;
    for (qsizetype i = 1; i < tracks().size(); ++i) {
        // Without a network state the internet address is expected, even for a track that also has
        // a TAS-IX one.
        expected.append(tracks()[i].awsUrl);
        EXPECT_TRUE(QFileInfo::exists(fileOf(book, tracks()[i]))) << i;
    }
    EXPECT_EQ(started, expected) << "one at a time, in list order";
    // All missing tracks are in the queue together although they run one at a time: with four
    // tracks the queue reaches three.
    EXPECT_EQ(mostQueued, expected.size());
    EXPECT_GE(progressReports, expected.size());
    for (int i = 0; i < page.tracks()->count(); ++i)
        EXPECT_TRUE(row(i, AudioTrackListModel::DownloadedRole).toBool()) << i;
}

TEST_F(AudioDetailsTest, AFailedTrackLeavesNoFileAndTheQueueGoesOn) {
    const BookModel book = audiobooks()[2];
    AudioDetailsController& page = open(book);
    ASSERT_TRUE(waitUntil([&] { return idle() && player.state().initialItem.id != -1; }));
    const AudioItemEntity broken = tracks()[1];
    // The fault is tied to the path of this one track, so the other transfers are not touched.
    const QString path = QUrl(broken.awsUrl).path();
    SimulatorProcess::shared().armFault(path, "cut:100", SimulatorProcess::kOneTransfer);

    page.toggleDownloadAll();
    // The queue is empty before the downloads start as well, so the recorded failure is needed to
    // show that this run has got past the broken track.
    ASSERT_TRUE(waitUntil(
        [&] { return downloads.state().lastFailure.url == broken.awsUrl && idle(); }, 30000));
    EXPECT_FALSE(QFileInfo::exists(fileOf(book, broken)));
    for (qsizetype i = 2; i < tracks().size(); ++i)
        EXPECT_TRUE(QFileInfo::exists(fileOf(book, tracks()[i]))) << i;
    // After a failure the row is in none of the three states, so the track can be asked for again.
    EXPECT_FALSE(row(1, AudioTrackListModel::DownloadedRole).toBool());
    EXPECT_FALSE(row(1, AudioTrackListModel::DownloadingRole).toBool());
    EXPECT_FALSE(row(1, AudioTrackListModel::QueuedRole).toBool());
    // Hidden files are listed too, so a leftover partial file would show up in the count. With
    // four tracks exactly three files may remain.
    const QStringList left =
        QDir(FileService::instance().getAudioDir(book.id)).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(left.size(), tracks().size() - 1) << left.join(", ").toStdString();

    // The download-all row now offers the missing track alone, and fetches only it.
    ASSERT_TRUE(waitUntil([&] { return !page.downloadingAll(); }));
    EXPECT_TRUE(page.showDownloadAll());
    EXPECT_EQ(page.downloadAllBytes(), broken.fileSize);
    SimulatorProcess::shared().clearFaults();
    // Cleared so that the count at the end covers only the second run, which must request one
    // file.
    SimulatorProcess::shared().clearRequests();
    page.toggleDownloadAll();
    // The row goes when the last bytes are counted; the file is written as the queue empties.
    ASSERT_TRUE(waitUntil([&] { return !page.showDownloadAll() && idle(); }, 30000));
    EXPECT_TRUE(QFileInfo::exists(fileOf(book, broken)));
    EXPECT_EQ(SimulatorProcess::shared().requests("/files").size(), 1u);
}

TEST_F(AudioDetailsTest, RowsPlayOnlyDownloadedTracksAndDeletingAFileUpdatesTheRow) {
    const BookModel book = audiobooks()[3];
    AudioDetailsController& page = open(book);
    ASSERT_TRUE(waitUntil([&] { return idle() && player.state().initialItem.id != -1; }));

    page.tapTrack(1);  // not downloaded
    drainEvents();
    EXPECT_EQ(player.state().status, PlayerStatus::initial);
    // With no file on disk the tap must not reach the playback service at all.
    EXPECT_TRUE(playback.calls.isEmpty());

    page.downloadTrack(1);
    ASSERT_TRUE(waitUntil([&] { return row(1, AudioTrackListModel::DownloadedRole).toBool(); }));
    page.tapTrack(1);
    // The track and the playlist may reach the player in separate states, so each has its own
    // wait.
    ASSERT_TRUE(waitUntil([&] { return player.state().audioItem.id == tracks()[1].id; }));
    ASSERT_TRUE(waitUntil([&] { return player.state().audioItems.size() == tracks().size(); }));
    EXPECT_EQ(player.state().currentIndex, 1);
    EXPECT_EQ(player.state().book.id, book.id);
    EXPECT_TRUE(page.isCurrentBook());
    EXPECT_TRUE(row(1, AudioTrackListModel::SelectedRole).toBool());
    // A tap on the track that is already playing pauses it instead of starting it again.
    page.tapTrack(1);
    ASSERT_TRUE(waitUntil([&] { return player.state().status == PlayerStatus::paused; }));

    // The track is still loaded in the player, though paused, when its file is deleted.
    page.deleteTrack(1);
    ASSERT_TRUE(waitUntil([&] { return !row(1, AudioTrackListModel::DownloadedRole).toBool(); }));
    EXPECT_FALSE(QFileInfo::exists(fileOf(book, tracks()[1])));
}

TEST_F(AudioDetailsTest, ReopeningThePlayingAudiobookLeavesThePlayerAlone) {
    const BookModel book = audiobooks()[4];
    open(book);
    ASSERT_TRUE(waitUntil([&] { return idle() && player.state().initialItem.id != -1; }));
    details->playPause();  // the full player's play button: starts the prepared track
    ASSERT_TRUE(waitUntil([&] { return player.state().status == PlayerStatus::playing; }));
    EXPECT_EQ(player.state().audioItem.id, tracks()[0].id);
    // Only the page is closed and destroyed. The player belongs to the fixture and goes on
    // playing.
    details->close();
    details.reset();

    // Taken before the page is opened again: an equal count afterwards shows that reopening sent
    // nothing to the playback service.
    const int calls = static_cast<int>(playback.calls.size());
    AudioDetailsController& again = open(book);
    drainEvents();
    EXPECT_EQ(player.state().status, PlayerStatus::playing);
    EXPECT_EQ(playback.calls.size(), calls);
    EXPECT_TRUE(again.isCurrentBook());
    again.playPause();
    ASSERT_TRUE(waitUntil([&] { return player.state().status == PlayerStatus::paused; }));

    // Another audiobook's play button replaces the playlist and starts its first track.
    const BookModel other = audiobooks()[5];
    details.reset();
    AudioDetailsController& second = open(other);
    // `tracks()` is read anew on each poll, so this waits until the player has prepared the first
    // track of the other audiobook.
    ASSERT_TRUE(
        waitUntil([&] { return idle() && player.state().initialItem.id == tracks()[0].id; }));
    // Preparing a track does not make its audiobook the current one; that happens only with the
    // play button below.
    EXPECT_FALSE(second.isCurrentBook());
    second.playPause();
    ASSERT_TRUE(waitUntil([&] { return player.state().book.id == other.id; }));
    ASSERT_TRUE(waitUntil([&] { return player.state().audioItem.id == tracks()[0].id; }));
    EXPECT_EQ(player.state().audioItems.size(), tracks().size());
}

TEST_F(AudioDetailsTest, OnATasIxNetworkTheTrackButtonsUseTheTasIxAddress) {
    // Must come before `open`, which takes the network pointer as it is at that moment.
    useTasIxNetwork();
    const BookModel book = audiobooks()[6];
    AudioDetailsController& page = open(book);
    ASSERT_TRUE(waitUntil([&] { return idle() && player.state().initialItem.id != -1; }));
    // The opening has already downloaded the first track, and that request must not be counted
    // with the one for the button.
    SimulatorProcess::shared().clearRequests();
    page.downloadTrack(2);
    ASSERT_TRUE(waitUntil([&] { return row(2, AudioTrackListModel::DownloadedRole).toBool(); }));
    const auto requests = SimulatorProcess::shared().requests("/files");
    ASSERT_EQ(requests.size(), 1u);
    // Only the paths are compared, as they are what the simulator has recorded under "path".
    EXPECT_EQ(QString::fromStdString(requests[0]["path"]), QUrl(tracks()[2].tasixUrl).path());
}

TEST_F(AudioDetailsTest, TheBookmarkButtonTogglesTheTrackThePageShows) {
    const BookModel book = audiobooks()[7];
    AudioDetailsController& page = open(book);
    // Nothing has been played yet, so the track shown is the first of the audiobook, which the
    // store check on index 0 below confirms.
    ASSERT_TRUE(page.hasCurrentTrack());
    EXPECT_FALSE(page.currentTrackSaved());
    page.toggleCurrentBookmark();
    ASSERT_TRUE(waitUntil([&] { return page.currentTrackSaved(); }));
    EXPECT_TRUE(world.audio->getAudioByBookId(book.id)[0].isSaved);

    // The same list model now holds only the bookmarked tracks, so the 0 passed to
    // `removeBookmark` is a row of that section and not a position in the whole audiobook.
    page.selectSection(static_cast<int>(SectionType::bookmarks));
    ASSERT_TRUE(waitUntil([&] { return page.tracks()->count() == 1; }));
    page.removeBookmark(0);
    ASSERT_TRUE(waitUntil([&] { return page.tracks()->count() == 0; }));
    EXPECT_FALSE(page.currentTrackSaved());
}

}  // namespace audio_details_controller_test
