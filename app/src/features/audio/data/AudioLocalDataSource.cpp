/*
 * Reads and writes two boxes: audiobook records by audiobook id, and tracks by track id. Tracks
 * carry their audiobook's id as a plain field, so queries by audiobook walk the whole track box.
 * Bookmark changes and deletions are announced by signal after the write has been awaited, so a
 * receiver that reads the store finds the new data.
 */
#include "features/audio/data/AudioLocalDataSource.h"

#include "core/errors/ErrorHooks.h"
#include "utils/FileService.h"

AudioLocalDataSource::AudioLocalDataSource(Box<AudioModel>& audios, Box<AudioItemModel>& items,
                                           QObject* parent)
    : QObject(parent), audios_(audios), items_(items) {}

QList<AudioItemEntity> AudioLocalDataSource::getAudioByBookId(qint64 bookId) const {
    QList<AudioItemEntity> tracks;
    for (const AudioItemModel& item : items_.values()) {  // key order: ascending track id
        if (item.bookId == bookId)
            tracks.append(item);
    }
    return tracks;
}

bool AudioLocalDataSource::hasAudio(qint64 bookId) const {
    for (const AudioItemModel& item : items_.values()) {
        if (item.bookId == bookId)
            return true;
    }
    return false;
}

// One pass over the box replaces a hasAudio scan for each audiobook. A track without an audiobook
// adds -1 to the set.
QSet<qint64> AudioLocalDataSource::bookIdsWithTracks() const {
    QSet<qint64> ids;
    for (const AudioItemModel& item : items_.values())
        ids.insert(item.bookId);
    return ids;
}

std::optional<AudioModel> AudioLocalDataSource::getAudio(qint64 bookId) const {
    return audios_.get(bookId);
}

// Only bookId is replaced; isSaved is stored as the given item has it.
QCoro::Task<> AudioLocalDataSource::putAudioItems(QList<AudioItemEntity> items, qint64 bookId) {
    std::vector<std::pair<BoxKey, AudioItemModel>> entries;
    entries.reserve(static_cast<std::size_t>(items.size()));
    for (const AudioItemEntity& item : items)
        entries.emplace_back(item.id, AudioItemModel(item.copyWith(std::nullopt, bookId)));
    co_await items_.putAll(std::move(entries));
}

QCoro::Task<> AudioLocalDataSource::addAudioToFavorite(qint64 id) {
    co_await setSaved(id, true);
}

QCoro::Task<> AudioLocalDataSource::removeAudioFromFavorite(qint64 id) {
    co_await setSaved(id, false);
}

// Rewrites the whole record with one flag changed. The signal is sent even when the flag already
// had this value.
QCoro::Task<> AudioLocalDataSource::setSaved(qint64 id, bool value) {
    const std::optional<AudioItemModel> stored = items_.get(id);
    if (!stored)
        co_return;
    co_await items_.put(id, AudioItemModel(stored->copyWith(value)));
    emit bookmarkChanged(BookmarkActionEntity{id, value});
}

// The track ids are gathered first, because they can only be found through the stored records.
QCoro::Task<> AudioLocalDataSource::deleteAudio(qint64 bookId) {
    QList<BoxKey> tracks;
    for (const AudioItemEntity& item : getAudioByBookId(bookId))
        tracks.append(item.id);
    co_await audios_.remove(bookId);
    co_await items_.removeAll(tracks);
    emit deleted(true);
}

bool AudioLocalDataSource::deleteDownloadedAudiobook(qint64 bookId) {
    if (!FileService::instance().deleteAudioFilesByBookId(bookId))
        return false;
    // Started here, finished by the store; a write that fails goes to the error reporter.
    [](AudioLocalDataSource* self, qint64 bookId) -> QCoro::Task<> {
        // The store and the id are parameters, not captures: parameters are kept in the coroutine
        // frame, while captures would be gone with the temporary lambda after the first
        // suspension.
        try {
            co_await self->deleteAudio(bookId);
        } catch (const std::exception& error) {
            ErrorHooks::reportAsyncError(QString::fromUtf8(error.what()));
        }
    }(this, bookId);
    // True means the files were removed; the records may still be on their way out, and
    // deleted(true) tells when they are gone.
    return true;
}
