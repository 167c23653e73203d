#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "features/common/data/DownloadModel.h"

// The last transfer that failed: its item has left the queue and the file was not written.
struct DownloadFailure {
    QString url;
    QString message;

    bool operator==(const DownloadFailure&) const = default;
};

// The download queue: the items waiting or running in the order they start (one per url),
// their urls (screens test membership to show a track as waiting) and the item being fetched
// with its latest progress (the empty model when the queue is idle).
struct DownloadState {
    QList<DownloadModel> downloads;
    QStringList queue;
    DownloadModel currentDownloading;
    DownloadFailure lastFailure;

    bool isQueued(const QString& url) const { return queue.contains(url); }
    bool isIdle() const { return currentDownloading.isEmpty(); }

    bool operator==(const DownloadState&) const = default;
};
