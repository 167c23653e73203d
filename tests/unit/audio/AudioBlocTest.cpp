/*
 * Drives an AudioBloc against the simulated shop and a local store, and checks which tracks it
 * shows, where they come from and how a failed load ends. Events go in through `add` and their
 * effects are waited for, so a test polls the state before it asserts. The fixture builds the
 * store, the remote source and the bloc anew for each test, but the simulator process is shared,
 * so its faults and recorded requests are cleared first. Counting those requests is how a test
 * tells a fetch from a read of the store.
 */
#include <gtest/gtest.h>

#include "../books/CatalogueWorld.h"
#include "features/audio/data/AudioRemoteDataSource.h"
#include "features/audio/presentation/AudioBloc.h"
#include "utils/Localization.h"

namespace audio_bloc_test {

using namespace catalogue_test;
using namespace audio_event;

namespace {

// The book id stays unset, because the store takes it as a separate argument. The address has
// folder 40 whatever book the track is stored under.
AudioItemEntity track(qint64 id, const QString& title) {
    AudioItemEntity item;
    item.id = id;
    item.title = title;
    item.second = 60;
    item.awsUrl = QStringLiteral("https://files.test/aws/audio/40/%1.wav").arg(id);
    return item;
}

// Keeps the order of the list, so comparing the result checks the order of the tracks and not just
// which ones are there.
QList<qint64> trackIds(const QList<AudioItemEntity>& tracks) {
    QList<qint64> ids;
    for (const AudioItemEntity& item : tracks)
        ids.append(item.id);
    return ids;
}

// The first audiobook of the simulated shop, as the catalogue stores it.
BookModel firstAudiobook() {
    // This request goes to the catalogue address and so does not add to the count of
    // `audioRequests`.
    const QByteArray body = SimulatorProcess::shared()
                                .fetch(
                                    "/api/v2/media?limit=1&fields=id,title,mtype,lang"
                                    "&mtype=audiobook")
                                .body;
    return BookModel::fromMap(nlohmann::ordered_json::parse(body.toStdString())["items"][0]);
}

class AudioBlocTest : public ::testing::Test {
protected:
    // The process outlives a single test, and the tests compare exact request counts, so leftovers
    // of an earlier test would be counted here.
    AudioBlocTest() {
        SimulatorProcess::shared().clearFaults();
        SimulatorProcess::shared().clearRequests();
    }
    // A test that stops at a failed ASSERT skips the rest of its body, so an armed fault is
    // removed here as well.
    ~AudioBlocTest() override { SimulatorProcess::shared().clearFaults(); }

    static bool settled(const AudioBloc& bloc) {
        return bloc.state().status == SubmissionStatus::success ||
               bloc.state().status == SubmissionStatus::failure;
    }
    void open(const BookEntity& book) {
        // The state must be empty before the new load starts. Otherwise a second opening would
        // still find the success or failure of the first, and the wait for `settled` would end at
        // once. A failed ASSERT leaves only this function, not the calling test.
        bloc.add(ClearData{});
        ASSERT_TRUE(waitUntil([&] { return bloc.state() == AudioState{}; }));
        bloc.add(Started{book});
        ASSERT_TRUE(waitUntil([&] { return settled(bloc); }));
    }
    int audioRequests() {
        return static_cast<int>(SimulatorProcess::shared().requests("/api/v1/audio").size());
    }

    // The order of these members matters: the remote source is built from the world's api, and the
    // bloc from both. Destruction runs the other way, so the bloc goes first.
    CatalogueWorld world;
    AudioRemoteDataSource remote{*world.api};
    AudioBloc bloc{remote, *world.audio, *world.books};
};

}  // namespace

TEST_F(AudioBlocTest, AnAudiobookIsFetchedOnceThenListedFromTheStoreInTrackIdOrder) {
    const BookModel audiobook = firstAudiobook();
    world.seed({audiobook});
    // Attached before the opening, so that the first logged state is the one that announces the
    // load.
    StateLog log(bloc);
    open(audiobook);

    EXPECT_EQ(log.states.front().status, SubmissionStatus::inProgress);
    EXPECT_EQ(log.states.front().book, audiobook);
    ASSERT_EQ(bloc.state().status, SubmissionStatus::success);
    EXPECT_EQ(bloc.state().audio.id, audiobook.id);
    const QList<AudioItemEntity> fetched = bloc.state().audios;
    ASSERT_GE(fetched.size(), 3);
    for (const AudioItemEntity& item : fetched)
        EXPECT_EQ(item.bookId, audiobook.id);
    EXPECT_EQ(audioRequests(), 1);
    const auto request = SimulatorProcess::shared().requests("/api/v1/audio")[0];
    EXPECT_EQ(request["query"], "expand=items");
    EXPECT_TRUE(world.books->getBookById(audiobook.id)->downloaded)
        << "the library marks the audiobook as downloaded";
    EXPECT_TRUE(world.audio->hasAudio(audiobook.id));

    // Offline now: the stored tracks come back without a request, in ascending id order.
    SimulatorProcess::shared().armFault("/api/v1/audio", "http500", -1);
    // Storing the last track once more must neither duplicate it nor move it, which the comparison
    // with the sorted ids below shows.
    await(world.audio->putAudioItems({fetched.back()}, audiobook.id));
    open(audiobook);
    EXPECT_EQ(bloc.state().status, SubmissionStatus::success);
    // The shop's own order is not assumed to be ascending, so the expected ids are sorted here.
    QList<qint64> sorted = trackIds(fetched);
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(trackIds(bloc.state().audios), sorted);
    EXPECT_EQ(audioRequests(), 1);
    EXPECT_EQ(bloc.state().audio.id, -1) << "only a fetched audiobook is kept in `audio`";

    // Deleted tracks are fetched again on the next opening.
    await(world.audio->deleteAudio(audiobook.id));
    SimulatorProcess::shared().clearFaults();
    open(audiobook);
    EXPECT_EQ(bloc.state().status, SubmissionStatus::success);
    EXPECT_EQ(audioRequests(), 2);
}

TEST_F(AudioBlocTest, AStoredAudiobookRecordGivesItsTracksWithoutARequest) {
    AudioModel stored;
    stored.id = 40;
    stored.title = "Stored";
    stored.items = {track(4002, "b"), track(4001, "a")};
    // The whole record is put under the book id, tracks included, instead of going through
    // `putAudioItems`.
    await(world.store->box<AudioModel>(HiveService::kAudios).put(40, stored));

    open(stored);
    EXPECT_EQ(bloc.state().status, SubmissionStatus::success);
    EXPECT_EQ(bloc.state().audio.id, 40);
    // The state keeps the order of the record, 4002 before 4001, while the lookup by book gives
    // the same tracks in ascending id order.
    EXPECT_EQ(trackIds(bloc.state().audios), (QList<qint64>{4002, 4001}));
    EXPECT_EQ(trackIds(world.audio->getAudioByBookId(40)), (QList<qint64>{4001, 4002}));
    EXPECT_EQ(audioRequests(), 0);
}

TEST_F(AudioBlocTest, AFailedLoadLeavesNoTracksAndKeepsTheMessage) {
    const BookModel audiobook = firstAudiobook();
    // A server error page and an audiobook of the wrong types: neither can be read.
    for (const char* fault : {"http500", "wrong-types"}) {
        // Armed again in each pass, before the opening that is to meet it. Both faults must end in
        // the same format message.
        SimulatorProcess::shared().armFault("/api/v1/audio", fault);
        open(audiobook);
        EXPECT_EQ(bloc.state().status, SubmissionStatus::failure) << fault;
        EXPECT_TRUE(bloc.state().audios.isEmpty()) << fault;
        EXPECT_EQ(bloc.state().error, trKey("toast.format_error")) << fault;
        // Nothing may be stored by a failed load, or the next opening would take the audiobook as
        // already fetched.
        EXPECT_FALSE(world.audio->hasAudio(audiobook.id)) << fault;
    }
    BookModel unknown = book(999999, "No audiobook");
    open(unknown);
    EXPECT_EQ(bloc.state().status, SubmissionStatus::failure);
}

TEST_F(AudioBlocTest, AnAnswerForAnAudiobookNoLongerOpenIsNotShown) {
    const BookModel audiobook = firstAudiobook();
    SimulatorProcess::shared().armFault("/api/v1/audio", "delay:300");
    // The events are added directly, because `open` would wait for the load to end before the
    // audiobook could be closed.
    bloc.add(Started{audiobook});
    bloc.add(ClearData{});
    // The stored tracks are the sign that the answer has arrived. Checking the state earlier would
    // prove nothing, since it is empty then anyway.
    ASSERT_TRUE(waitUntil([&] { return world.audio->hasAudio(audiobook.id); }))
        << "the store still takes the tracks";
    drainEvents();
    EXPECT_EQ(bloc.state(), AudioState{});
}

TEST_F(AudioBlocTest, TrackSearchIgnoresCaseAndScript) {
    // The titles mix Cyrillic and Latin script and upper and lower case, so a match needs both
    // sides brought to one form.
    await(world.audio->putAudioItems({track(4001, QStringLiteral("1-қисм. Бошланиш")),
                                      track(4002, QStringLiteral("2-qism. Yo\u02BBl")),
                                      track(4003, QStringLiteral("3-ҚИСМ. Сўнгги йўл"))},
                                     40));
    open(book(40, "Audio", "audiobook"));
    // For example, "BOSHLANISH" finds the Cyrillic title of 4001, and the Cyrillic query for
    // "yo'l" finds 4002 in Latin and 4003 in Cyrillic. An empty query finds nothing, not every
    // track.
    const struct {
        QString query;
        QList<qint64> found;
    } cases[] = {
        {QStringLiteral("бошланиш"), {4001}},
        {"BOSHLANISH", {4001}},
        {QStringLiteral("йўл"), {4002, 4003}},
        {"qism", {4001, 4002, 4003}},
        {"nothing", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        bloc.add(Searched{c.query});
        // The query alone does not show that the result is final, so pending events are run before
        // the result is compared.
        ASSERT_TRUE(waitUntil([&] { return bloc.state().query == c.query; }));
        drainEvents();
        EXPECT_EQ(trackIds(bloc.state().searchingResult), c.found) << c.query.toStdString();
    }
    bloc.add(SectionTypeSelected{SectionType::search});
    ASSERT_TRUE(waitUntil([&] { return bloc.state().sectionType == SectionType::search; }));
}

TEST_F(AudioBlocTest, BookmarksFollowTheStoreAndSurviveReopening) {
    await(world.audio->putAudioItems({track(4001, "a"), track(4002, "b")}, 40));
    const BookModel audiobook = book(40, "Audio", "audiobook");
    open(audiobook);

    // The bookmark is set in the store and not through an event, so the state can change only if
    // the bloc follows the store. Index 1 is track 4002, as the tracks are in id order.
    await(world.audio->addAudioToFavorite(4002));
    ASSERT_TRUE(waitUntil([&] { return bloc.state().audios[1].isSaved; }));
    EXPECT_FALSE(bloc.state().audios[0].isSaved);
    await(world.audio->addAudioToFavorite(5555));  // not stored: nothing changes

    // Opening clears the state first, so the bookmark seen afterwards has been read from the store
    // again.
    open(audiobook);
    EXPECT_TRUE(bloc.state().audios[1].isSaved);
    await(world.audio->removeAudioFromFavorite(4002));
    ASSERT_TRUE(waitUntil([&] { return !bloc.state().audios[1].isSaved; }));
}

TEST_F(AudioBlocTest, DeletingATrackFileReportsProgressAndIgnoresAMissingFile) {
    const QString path = world.local.write("tracks/40/4001.wav", "RIFF");
    StateLog log(bloc);
    bloc.add(FileDeleted{path});
    ASSERT_TRUE(waitUntil([&] { return bloc.state().fileStatus == SubmissionStatus::success; }));
    ASSERT_EQ(log.states.size(), 2u);
    EXPECT_EQ(log.states[0].fileStatus, SubmissionStatus::inProgress);
    EXPECT_FALSE(QFileInfo::exists(path));

    // The file status is still success from the first deletion and cannot be waited for. Instead
    // the events are run and the number of logged states must stay at two.
    bloc.add(FileDeleted{path});
    drainEvents();
    EXPECT_EQ(log.states.size(), 2u) << "a file that is already gone changes nothing";
}

}  // namespace audio_bloc_test
