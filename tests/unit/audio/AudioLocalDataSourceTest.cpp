/*
 * Checks how the local store keeps the tracks of an audiobook, and how the shop's audiobook answer
 * is read into a model. The store tests put tracks under a book id, read them back, bookmark and
 * delete them, and watch the signals sent on the way. The model test asks the simulated shop for
 * real answers with and without the tracks expanded.
 */
#include <gtest/gtest.h>

#include "../books/CatalogueWorld.h"
#include "features/audio/data/AudioModel.h"

namespace audio_local_data_source_test {

using namespace catalogue_test;

namespace {

// Leaves the book id unset, so a test can see that the store fills it in.
AudioItemEntity track(qint64 id, const QString& title) {
    AudioItemEntity item;
    item.id = id;
    item.title = title;
    item.awsUrl = QStringLiteral("https://files.test/aws/audio/40/%1.wav").arg(id);
    return item;
}

}  // namespace

TEST(AudioLocalDataSource, TracksComeBackInIdOrderKeepBookmarksAndGoWithTheirAudiobook) {
    CatalogueWorld world;
    AudioLocalDataSource& audio = *world.audio;
    // Put in the order 4003, 4001, 4002, so that the ascending result cannot come from the
    // insertion order.
    await(audio.putAudioItems({track(4003, "c"), track(4001, "a"), track(4002, "b")}, 40));
    // A second audiobook, to show that deleting the first leaves its neighbour in place.
    await(audio.putAudioItems({track(5001, "other")}, 50));

    QList<qint64> order;
    for (const AudioItemEntity& item : audio.getAudioByBookId(40)) {
        order.append(item.id);
        EXPECT_EQ(item.bookId, 40);
    }
    EXPECT_EQ(order, (QList<qint64>{4001, 4002, 4003}));

    QList<BookmarkActionEntity> bookmarks;
    QObject::connect(&audio, &AudioLocalDataSource::bookmarkChanged,
                     [&](const BookmarkActionEntity& action) { bookmarks.append(action); });
    await(audio.addAudioToFavorite(4002));
    await(audio.addAudioToFavorite(9999));  // missing: ignored
    // Two calls but one signal: the missing id 9999 announces nothing.
    EXPECT_EQ(bookmarks, (QList<BookmarkActionEntity>{BookmarkActionEntity{4002, true}}));
    EXPECT_TRUE(audio.getAudioByBookId(40)[1].isSaved);

    // The spy has to exist before the deletion, as it records only what is sent after it is
    // attached. One signal is expected for the audiobook, not one for each of its three tracks.
    QSignalSpy deleted(&audio, &AudioLocalDataSource::deleted);
    await(audio.deleteAudio(40));
    EXPECT_EQ(deleted.count(), 1);
    EXPECT_FALSE(audio.hasAudio(40));
    EXPECT_TRUE(audio.hasAudio(50));
}

TEST(AudioLocalDataSource, DeletingADownloadedAudiobookEmptiesItsFolderThenForgetsItsTracks) {
    CatalogueWorld world;
    AudioLocalDataSource& audio = *world.audio;
    await(audio.putAudioItems({track(4001, "a")}, 40));
    // The name is the last part of the address that `track` gives to 4001.
    const QString file = FileService::instance().getAudioPath(40, "4001.wav");
    // The folder is made first because opening a QFile does not create it. The temporary QFile
    // then closes at the end of its statement and leaves an empty file behind.
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile(file).open(QIODevice::WriteOnly);
    QSignalSpy deleted(&audio, &AudioLocalDataSource::deleted);

    // Not awaited: the file and the tracks must both be gone when the call returns.
    EXPECT_TRUE(audio.deleteDownloadedAudiobook(40));
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_FALSE(audio.hasAudio(40));
    EXPECT_EQ(deleted.count(), 1);
}

TEST(AudioModel, ReadsTheShopsAudiobookAnswerWithItsTracksOnlyWhenExpanded) {
    SimulatorProcess& simulator = SimulatorProcess::shared();
    // Asks the catalogue for an id, so the test does not depend on fixed numbers.
    auto firstOf = [&](const QString& type) {
        const QByteArray body =
            simulator.fetch("/api/v2/media?limit=1&fields=id&mtype=" + type).body;
        return nlohmann::ordered_json::parse(body.toStdString())["items"][0]["id"].get<qint64>();
    };
    auto audiobook = [&](qint64 id, const QString& query) {
        const auto answer = simulator.fetch(QStringLiteral("/api/v1/audio/%1").arg(id) + query);
        EXPECT_EQ(answer.status, 200);
        return AudioModel::fromMap(nlohmann::ordered_json::parse(answer.body.toStdString()));
    };
    const qint64 id = firstOf("audiobook");

    const AudioModel expanded = audiobook(id, "?expand=items");
    EXPECT_EQ(expanded.id, id);
    EXPECT_EQ(expanded.mtype, "audiobook");
    ASSERT_FALSE(expanded.items.isEmpty());
    for (const AudioItemEntity& item : expanded.items)
        EXPECT_TRUE(item.getAwsName().endsWith(".wav")) << item.awsUrl.toStdString();
    // The same audiobook without the query still gives a readable model, just with no tracks.
    EXPECT_TRUE(audiobook(id, "").items.isEmpty());
    // The id of an ordinary book is unknown to the audio address.
    EXPECT_EQ(simulator.fetch(QStringLiteral("/api/v1/audio/%1").arg(firstOf("book"))).status, 404);
}

}  // namespace audio_local_data_source_test
