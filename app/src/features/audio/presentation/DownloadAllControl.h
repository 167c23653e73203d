#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

#include "features/audio/domain/AudioItemEntity.h"
#include "features/common/data/DownloadModel.h"

// The "download all" row of an opened audiobook. It collects once, in list order, every track
// after the first whose file is missing, with their addresses and their byte count; the
// running transfers of those addresses count the bytes down, and the row goes away at zero.
// When a run ends short of zero (a track failed or was cancelled on its own row) the row
// keeps only the tracks still missing and offers them again.
class DownloadAllControl {
public:
    using IsPresent = std::function<bool(const AudioItemEntity&)>;

    // `urls` are the addresses the tracks download from (one per track, same order).
    void collect(const QList<AudioItemEntity>& missing, const QStringList& urls, qint64 bookId);

    bool isVisible() const { return !tracks_.isEmpty(); }
    bool isDownloading() const { return downloading_; }
    qint64 remainingBytes() const { return remaining_; }
    const QStringList& urls() const { return urls_; }

    // The items to queue when the row is pressed while idle (tracks whose file has arrived
    // meanwhile are not fetched again); the row then counts as running.
    QList<DownloadModel> start(const IsPresent& present);
    // The addresses to cancel when the row is pressed while running.
    QStringList cancel();
    // A progress report of the queue: counts the chunk down when it belongs to this audiobook.
    // True when the row changed.
    bool progress(const DownloadModel& current);
    // The queue changed: once it holds none of the row's addresses, a running row stops and
    // keeps the tracks still missing. True when the row changed.
    bool settle(const QStringList& queue, const IsPresent& present);

private:
    QList<AudioItemEntity> tracks_;
    QStringList urls_;
    qint64 bookId_ = -1;
    qint64 remaining_ = 0;
    bool downloading_ = false;
    bool seenQueued_ = false;
};
