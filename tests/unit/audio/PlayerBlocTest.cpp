/*
 * Tests the player bloc on its own, with a fake playback service, a clock moved by hand and
 * callbacks that only record what they are given. A test loads a playlist of three tracks whose
 * files exist on disk, adds events, and compares the resulting state with the calls the fake
 * service received. The service also works in the other direction: its pauses, positions, track
 * ends and errors are fed in and must reach the state or the reports. As events are handled after
 * they are added, tests wait for a state where one is expected, and run pending events where
 * nothing should change.
 */
#include <gtest/gtest.h>

#include "../books/CatalogueWorld.h"
#include "FakeAudioPlaybackService.h"
#include "VirtualClock.h"
#include "features/audio/presentation/PlayerBloc.h"

namespace player_bloc_test {

using namespace catalogue_test;
using namespace player_event;
using namespace std::chrono_literals;

namespace {

constexpr qint64 kBookId = 40;

// Track n of the test audiobook: 300 seconds long; odd tracks have a TAS-IX address.
AudioItemEntity track(int n) {
    // For example, track 1 has id 4001, 1001 bytes and both addresses, while track 2 has id 4002,
    // 1002 bytes and only the internet one. The book id is left unset.
    AudioItemEntity item;
    item.id = 4000 + n;
    item.title = QStringLiteral("Track %1").arg(n);
    item.second = 300;
    item.fileSize = 1000 + n;
    item.awsUrl = QStringLiteral("https://aws.test/audio/40/track%1.wav").arg(n);
    if (n % 2 == 1)
        item.tasixUrl = QStringLiteral("https://tasix.test/audio/40/track%1.wav").arg(n);
    return item;
}

// One call of the player's download callback. The defaulted comparison covers all three fields, so
// a test can compare a whole request at once.
struct DownloadRequest {
    qint64 bookId;
    QString url;
    qint64 fileSize;
    bool operator==(const DownloadRequest&) const = default;
};

class PlayerBlocTest : public ::testing::Test {
protected:
    // The files are written up front, because the player does not play a track without its file.
    // The player itself already exists here, since it is built by its member initializer.
    PlayerBlocTest() {
        for (int n = 1; n <= 3; ++n) {
            playlist.append(track(n));
            writeTrackFile(n);
        }
        audiobook.id = kBookId;
        audiobook.title = "Audio";
    }

    // Used again to imitate a new run of the program: a new player gets the same service, clock
    // and recording callbacks.
    std::unique_ptr<PlayerBloc> makePlayer() {
        return std::make_unique<PlayerBloc>(
            playback, clock,
            [this](qint64 bookId, QString url, qint64 size) {
                downloads.push_back({bookId, url, size});
            },
            [this](QString error, QString url, QString extra) {
                // Joined into one string, so a single comparison checks the text, the address and
                // the extra part together.
                reports.append(error + " | " + url + " | " + extra);
            });
    }
    // Takes the part after the last slash, so track 1 gives "track1.wav" whichever address is
    // preferred.
    QString pathOf(int n) const {
        return FileService::instance().getAudioPath(
            kBookId, track(n).preferredUrl().section(QLatin1Char('/'), -1));
    }
    void writeTrackFile(int n) {
        QDir().mkpath(FileService::instance().getAudioDir(kBookId));
        QFile file(pathOf(n));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("RIFF");
    }
    // Loads the playlist and plays track n.
    void play(int n) {
        // Tracks are numbered from 1 but the list from 0, so track n is at n - 1. The wait looks
        // at the track id only, and so says something new only if another track, or none, was
        // loaded before.
        player->add(SetAudios{playlist, audiobook});
        player->add(Started{playlist[n - 1]});
        ASSERT_TRUE(waitUntil([&] { return player->state().audioItem.id == track(n).id; }));
    }
    void settle() { drainEvents(); }

    CatalogueWorld world;
    FakeAudioPlaybackService playback;
    VirtualClock clock;
    std::vector<DownloadRequest> downloads;
    QStringList reports;
    QList<AudioItemEntity> playlist;
    BookEntity audiobook;
    // Declared last, because `makePlayer` uses the service and the clock above it. It is also
    // destroyed before them.
    std::unique_ptr<PlayerBloc> player = makePlayer();
};

}  // namespace

TEST_F(PlayerBlocTest, StartedPlaysTheDownloadedFileAndAsksForTheNextTrack) {
    // Stored before playing, so the rate call below can only come from the saved setting.
    await(AppPref::putNumber(AppPref::kAudioSpeed, 1.25));
    play(1);
    const PlayingState& state = player->state();
    EXPECT_EQ(state.status, PlayerStatus::playing);
    EXPECT_EQ(state.audioPath, pathOf(1));
    EXPECT_EQ(state.totalDuration, 300);
    EXPECT_EQ(state.currentIndex, 0);
    EXPECT_EQ(playback.calls, (QStringList{"play " + pathOf(1), "rate 1.25"}));
    EXPECT_TRUE(pathOf(1).endsWith("track1.wav"));
    // The next track is asked for although its file is already on disk; whether to fetch it is
    // left to the receiver of the callback.
    ASSERT_EQ(downloads.size(), 1u);
    EXPECT_EQ(downloads[0], (DownloadRequest{kBookId, track(2).awsUrl, track(2).fileSize}))
        << "track 2 has no TAS-IX address: its internet one";

    QFile::remove(pathOf(3));
    playback.calls.clear();
    player->add(Started{playlist[2]});
    settle();
    EXPECT_TRUE(playback.calls.isEmpty()) << "a track without its file is not played";
    // The refused track must not replace the one already loaded.
    EXPECT_EQ(player->state().audioItem.id, track(1).id);
}

TEST_F(PlayerBlocTest, PlayAndPauseFollowsThePlaybackService) {
    player->add(PlayAndPause{});
    settle();
    EXPECT_TRUE(playback.calls.isEmpty()) << "nothing loaded: nothing to play";

    play(1);
    player->add(PlayAndPause{});
    ASSERT_TRUE(waitUntil([&] { return player->state().status == PlayerStatus::paused; }));
    EXPECT_EQ(playback.calls.last(), "pause");
    player->add(PlayAndPause{});
    ASSERT_TRUE(waitUntil([&] { return player->state().status == PlayerStatus::playing; }));
    EXPECT_EQ(playback.calls.last(), "resume");

    playback.stop();  // e.g. the end of the last track
    player->add(PlayAndPause{});
    settle();
    // Only the last two calls matter here. The rate is 1 because this test has stored no speed.
    EXPECT_EQ(playback.calls.mid(playback.calls.size() - 2),
              (QStringList{"play " + pathOf(1), "rate 1"}))
        << "a stopped player starts its track again from the beginning";
    EXPECT_EQ(player->state().status, PlayerStatus::playing);
}

TEST_F(PlayerBlocTest, NextAndPrevMoveWithinThePlaylistOnly) {
    play(1);
    player->add(Prev{});
    settle();
    EXPECT_EQ(player->state().currentIndex, 0) << "no track before the first";
    player->add(Next{});
    ASSERT_TRUE(waitUntil([&] { return player->state().currentIndex == 1; }));
    // The tracks were made without a book id, so this value has come from the audiobook sent with
    // the playlist.
    EXPECT_EQ(player->state().audioItem.bookId, kBookId);
    player->add(Next{});
    ASSERT_TRUE(waitUntil([&] { return player->state().currentIndex == 2; }));
    // Track 1 asked for track 2 and track 2 for track 3, which makes two requests.
    EXPECT_EQ(downloads.size(), 2u) << "nothing follows the last track";
    player->add(Next{});
    settle();
    EXPECT_EQ(player->state().currentIndex, 2) << "no track after the last";
    player->add(Prev{});
    ASSERT_TRUE(waitUntil([&] { return player->state().currentIndex == 1; }));
    EXPECT_EQ(playback.source(), pathOf(2));
}

TEST_F(PlayerBlocTest, TheEndOfATrackFollowsTheRepeatOption) {
    play(1);
    playback.finishTrack();
    ASSERT_TRUE(waitUntil([&] { return player->state().currentIndex == 1; }))
        << "by default the next track plays";

    // Index 2 is the last one, so at its end there is no next track to go to and the player
    // pauses.
    play(3);
    playback.finishTrack();
    ASSERT_TRUE(waitUntil([&] { return player->state().status == PlayerStatus::paused; }));
    EXPECT_EQ(player->state().audioItem.id, track(3).id) << "the player stays on the last track";
    player->add(PlayAndPause{});
    ASSERT_TRUE(waitUntil([&] { return player->state().status == PlayerStatus::playing; }));
    EXPECT_EQ(playback.source(), pathOf(3));

    // With this option the end of the first track stops playback, although two more tracks follow.
    // The stop also empties the playlist and puts the repeat option back, so the choice holds for
    // one playback only.
    player->add(RepeatOptionChanged{RepeatOptions::untilFinished});
    play(1);
    playback.finishTrack();
    ASSERT_TRUE(waitUntil([&] { return player->state().status == PlayerStatus::initial; }));
    EXPECT_TRUE(player->state().audioItems.isEmpty());
    EXPECT_EQ(player->state().repeatOptions, RepeatOptions::untilAudioBookFinished);
}

TEST_F(PlayerBlocTest, RepeatOneStartsTheTrackOverJustBeforeItsEnd) {
    player->add(RepeatOptionChanged{RepeatOptions::onlyOne});
    play(1);
    // Positions are reported in milliseconds and kept as whole seconds: 298900 becomes 298, which
    // is too early for a 300 second track. 299100 reaches second 299 and brings the jump back to
    // 0.
    playback.reportPosition(298'900);
    ASSERT_TRUE(waitUntil([&] { return player->state().currentDuration == 298; }));
    // The state already shows 298, so the report has been handled. Running the remaining events
    // makes sure that no seek is still on its way.
    settle();
    EXPECT_FALSE(playback.calls.contains("seek 0"));
    playback.reportPosition(299'100);
    ASSERT_TRUE(waitUntil([&] { return playback.calls.contains("seek 0"); }));
    ASSERT_TRUE(waitUntil([&] { return player->state().currentDuration == 0; }));
    EXPECT_EQ(player->state().audioItem.id, track(1).id);
}

TEST_F(PlayerBlocTest, TheSleepTimerStopsPlaybackAfterTheLastChoice) {
    // The second case shows that a new choice replaces the earlier timer, and the third that a
    // choice without a time removes it.
    const struct {
        std::vector<RepeatOptions> choices;
        std::chrono::minutes stopsAfter;  // 0: never
    } cases[] = {
        {{RepeatOptions::min15}, 15min},
        {{RepeatOptions::min15, RepeatOptions::min60}, 60min},
        {{RepeatOptions::min30, RepeatOptions::untilAudioBookFinished}, 0min},
    };
    for (const auto& c : cases) {
        play(1);
        // The clock does not move between the choices, so the time runs from the same moment for
        // each of them.
        for (RepeatOptions option : c.choices)
            player->add(RepeatOptionChanged{option});
        ASSERT_TRUE(waitUntil([&] { return player->state().repeatOptions == c.choices.back(); }));
        if (c.stopsAfter == 0min) {
            clock.advance(2h);
            settle();
            EXPECT_EQ(player->state().status, PlayerStatus::playing);
            continue;
        }
        // One second short of the limit. With 15 and then 60 minutes chosen this is 59:59, long
        // after the replaced 15 minute timer would have fired.
        clock.advance(c.stopsAfter - 1s);
        settle();
        EXPECT_EQ(player->state().status, PlayerStatus::playing) << c.stopsAfter.count();
        clock.advance(1s);
        ASSERT_TRUE(waitUntil([&] { return player->state().status == PlayerStatus::initial; }))
            << c.stopsAfter.count();
        EXPECT_EQ(playback.state(), AudioPlaybackService::PlaybackState::stopped);
        clock.advance(2h);  // a replaced timer fires no second stop
    }
}

TEST_F(PlayerBlocTest, StoppingCancelsThePendingSleepTimer) {
    play(1);
    player->add(RepeatOptionChanged{RepeatOptions::min15});
    player->add(Stop{});
    ASSERT_TRUE(waitUntil([&] { return player->state().status == PlayerStatus::initial; }));
    play(2);
    // Twenty minutes is past the 15 chosen before the stop, so a timer that had survived would
    // have fired by now.
    clock.advance(20min);
    settle();
    EXPECT_EQ(player->state().status, PlayerStatus::playing)
        << "the timer chosen for the earlier playback must not stop this one";
}

TEST_F(PlayerBlocTest, TheChosenSpeedIsStoredAndAppliedInTheNextRun) {
    play(1);
    player->add(PlaybackRateChanged{1.5});
    // Reads the stored setting and not the state. The fallback of 1.0 differs from 1.5, so the
    // wait ends only when the value has really been saved.
    ASSERT_TRUE(waitUntil([&] { return AppPref::getNumber(AppPref::kAudioSpeed, 1.0) == 1.5; }));
    EXPECT_EQ(playback.rate, 1.5);
    EXPECT_EQ(player->state().playbackRate, 1.5);

    player->add(Stop{});
    ASSERT_TRUE(waitUntil([&] { return player->state().status == PlayerStatus::initial; }));
    EXPECT_EQ(player->state().playbackRate, 1.0) << "the state resets, the setting stays";

    // Destroyed before the new player is built, so that two players never share the service.
    player.reset();  // the next run
    // Set back by hand, so that the 1.5 seen at the end must have come from the stored setting.
    playback.rate = 1.0;
    player = makePlayer();
    // Preparing a track is enough to bring the stored speed into the state, while the status stays
    // initial.
    player->add(Initial{track(1)});
    ASSERT_TRUE(waitUntil([&] { return player->state().initialItem.id == track(1).id; }));
    EXPECT_EQ(player->state().playbackRate, 1.5);
    EXPECT_EQ(player->state().status, PlayerStatus::initial);
    play(1);
    EXPECT_EQ(playback.rate, 1.5);
}

TEST_F(PlayerBlocTest, ServiceNotificationsReachTheState) {
    play(2);
    // Called on the service and not through an event, so the state changes only if the player
    // listens to it.
    playback.pause();
    ASSERT_TRUE(waitUntil([&] { return player->state().status == PlayerStatus::paused; }));
    playback.resume();
    ASSERT_TRUE(waitUntil([&] { return player->state().status == PlayerStatus::playing; }));
    // 61500 milliseconds are kept as 61 whole seconds. The seek goes the other way: 120 seconds
    // reach the service as 120000.
    playback.reportPosition(61'500);
    ASSERT_TRUE(waitUntil([&] { return player->state().currentDuration == 61; }));
    player->add(SeekTo{120});
    ASSERT_TRUE(waitUntil([&] { return player->state().currentDuration == 120; }));
    EXPECT_EQ(playback.calls.last(), "seek 120000");

    playback.fail("Could not open the resource");
    // Checked without waiting, as the report has to be made during the call to `fail`.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0], "Could not open the resource | " + track(2).awsUrl + " | audiobook 40");
}

TEST_F(PlayerBlocTest, APlaylistSentJustAfterTheTrackKeepsTheIndexOnIt) {
    // The track is sent with the book id, because no playlist has yet told the player which
    // audiobook it belongs to.
    player->add(Started{playlist[1].copyWith(std::nullopt, kBookId)});
    player->add(SetAudios{playlist, audiobook});
    ASSERT_TRUE(waitUntil([&] { return player->state().audioItems.size() == 3; }));
    // The playlist arrives second, so the index has to be found from the track already playing:
    // track 2 is at 1. Staying at 0 would make the next step play track 2 again instead of track
    // 3.
    EXPECT_EQ(player->state().currentIndex, 1);
    player->add(Next{});
    ASSERT_TRUE(waitUntil([&] { return player->state().audioItem.id == track(3).id; }));
}

}  // namespace player_bloc_test
