/*
 * Tracks one "download all" run: the missing tracks, their addresses and the bytes still to come.
 * collect() fills it, start() hands out queue items, progress() counts bytes down, and settle()
 * ends the run once its addresses have left the queue. tracks_ and urls_ are read by the same
 * index, so they must stay equally long.
 */
#include "features/audio/presentation/DownloadAllControl.h"

#include <algorithm>

void DownloadAllControl::collect(const QList<AudioItemEntity>& missing, const QStringList& urls,
                                 qint64 bookId) {
    tracks_ = missing;
    urls_ = urls;
    bookId_ = bookId;
    remaining_ = 0;
    downloading_ = false;
    for (const AudioItemEntity& track : tracks_)
        remaining_ += std::max<qint64>(0, track.fileSize);
}

QList<DownloadModel> DownloadAllControl::start(const IsPresent& present) {
    QList<DownloadModel> items;
    for (qsizetype i = 0; i < tracks_.size(); ++i) {
        // Checked again because a track may have arrived on its own since collect().
        if (!present(tracks_[i]))
            items.append(DownloadModel::forUrl(urls_[i], bookId_, tracks_[i].fileSize));
    }
    if (items.isEmpty()) {
        collect({}, {}, bookId_);  // everything has arrived: the row goes
        return items;
    }
    downloading_ = true;
    seenQueued_ = false;
    return items;
}

QStringList DownloadAllControl::cancel() {
    downloading_ = false;
    return urls_;
}

// Subtracts a chunk rather than a running total, so each report must be passed once: 100 left
// minus a chunk of 30 leaves 70.
bool DownloadAllControl::progress(const DownloadModel& current) {
    if (!isVisible() || current.chunkBytes <= 0 || !urls_.contains(current.url))
        return false;
    remaining_ -= current.chunkBytes;
    if (remaining_ <= 0) {
        tracks_.clear();
        urls_.clear();
        downloading_ = false;
    }
    return true;
}

bool DownloadAllControl::settle(const QStringList& queue, const IsPresent& present) {
    if (!downloading_)
        return false;
    const bool queued = std::any_of(urls_.begin(), urls_.end(),
                                    [&](const QString& url) { return queue.contains(url); });
    // The queue takes the row's items a moment after the press; until then nothing has ended.
    seenQueued_ = seenQueued_ || queued;
    if (queued || !seenQueued_)
        return false;
    QList<AudioItemEntity> missing;
    QStringList urls;
    for (qsizetype i = 0; i < tracks_.size(); ++i) {
        if (!present(tracks_[i])) {
            missing.append(tracks_[i]);
            urls.append(urls_[i]);
        }
    }
    // Tracks that did not arrive stay for another try, counted at full size again.
    collect(missing, urls, bookId_);
    return true;
}
