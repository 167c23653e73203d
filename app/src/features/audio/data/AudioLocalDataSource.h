#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QSet>
#include <optional>

#include "core/qml/EngineObjects.h"
#include "core/storage/Box.h"
#include "features/audio/data/AudioItemModel.h"
#include "features/audio/data/AudioModel.h"
#include "features/bookmarks/domain/BookmarkActionEntity.h"

// The local store of audiobooks (box "audios") and their tracks (box "audio_items", one
// record per track, keyed by track id, with the audiobook id set).
class AudioLocalDataSource : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(AudioStore)
    QML_SINGLETON

public:
    // The instance the application root gives the screens of `engine`.
    static AudioLocalDataSource* create(QQmlEngine* engine, QJSEngine*) {
        return EngineObjects::get<AudioLocalDataSource>(engine);
    }

    AudioLocalDataSource(Box<AudioModel>& audios, Box<AudioItemModel>& items,
                         QObject* parent = nullptr);

    // The tracks of an audiobook in ascending track id order.
    QList<AudioItemEntity> getAudioByBookId(qint64 bookId) const;
    // Whether any track of the audiobook is stored: it then counts as downloaded.
    Q_INVOKABLE bool hasAudio(qint64 bookId) const;
    // The audiobooks with at least one stored track, for filtering whole lists at once.
    QSet<qint64> bookIdsWithTracks() const;
    std::optional<AudioModel> getAudio(qint64 bookId) const;

    // Writes every track under its id with bookId set, in one batch.
    QCoro::Task<> putAudioItems(QList<AudioItemEntity> items, qint64 bookId);
    // A missing track is ignored; otherwise rewritten and announced on bookmarkChanged.
    QCoro::Task<> addAudioToFavorite(qint64 id);
    QCoro::Task<> removeAudioFromFavorite(qint64 id);
    // Removes the audiobook record and all its tracks, then announces deleted(true).
    QCoro::Task<> deleteAudio(qint64 bookId);
    // The delete button of a bought audiobook: empties its audio folder and, only when that
    // worked, removes its records. False when files were left behind (the records stay).
    Q_INVOKABLE bool deleteDownloadedAudiobook(qint64 bookId);

signals:
    void bookmarkChanged(const BookmarkActionEntity& action);
    void deleted(bool value);

private:
    QCoro::Task<> setSaved(qint64 id, bool value);

    Box<AudioModel>& audios_;
    Box<AudioItemModel>& items_;
};
