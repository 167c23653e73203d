#include <gtest/gtest.h>

#include "../books/CatalogueWorld.h"

using namespace catalogue_test;

namespace {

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
    run(audio.putAudioItems({track(4003, "c"), track(4001, "a"), track(4002, "b")}, 40));
    run(audio.putAudioItems({track(5001, "other")}, 50));

    QList<qint64> order;
    for (const AudioItemEntity& item : audio.getAudioByBookId(40)) {
        order.append(item.id);
        EXPECT_EQ(item.bookId, 40);
    }
    EXPECT_EQ(order, (QList<qint64>{4001, 4002, 4003}));

    QList<BookmarkActionEntity> bookmarks;
    QObject::connect(&audio, &AudioLocalDataSource::bookmarkChanged,
                     [&](const BookmarkActionEntity& action) { bookmarks.append(action); });
    run(audio.addAudioToFavorite(4002));
    run(audio.addAudioToFavorite(9999));  // missing: ignored
    EXPECT_EQ(bookmarks, (QList<BookmarkActionEntity>{BookmarkActionEntity{4002, true}}));
    EXPECT_TRUE(audio.getAudioByBookId(40)[1].isSaved);

    QSignalSpy deleted(&audio, &AudioLocalDataSource::deleted);
    run(audio.deleteAudio(40));
    EXPECT_EQ(deleted.count(), 1);
    EXPECT_FALSE(audio.hasAudio(40));
    EXPECT_TRUE(audio.hasAudio(50));
}
