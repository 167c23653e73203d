#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <variant>

#include "features/common/data/DownloadModel.h"

namespace download_event {

// Queues one track. It starts at once when the queue is idle, otherwise it waits its turn;
// addFirst puts it before every waiting item (an already queued url moves to the front).
// onDone runs once, after the file has been written.
struct AddToQueue {
    QString url;
    qint64 bookId = 0;
    qint64 fileSize = 0;
    std::function<void()> onDone;
    bool addFirst = false;
};
// Queues ready-made items behind the waiting ones; starts the first when idle.
struct AddAllToQueue {
    QList<DownloadModel> items;
};
// Queues the track unless its file exists or its url is already queued.
struct CheckAndDownload {
    qint64 bookId = 0;
    QString url;
    qint64 fileSize = 0;
};
// Starts the transfer of an item (sent by the queue itself).
struct DownloadStarted {
    DownloadModel model;
    std::function<void()> onDone;
};
// A progress report of the running transfer (sent by the queue itself).
struct Downloading {
    DownloadModel model;
};
// The transfer of url has ended (sent by the queue itself): the item leaves the queue and,
// when it was the running one, the next waiting item starts.
struct Stopped {
    QString url;
    QString error;  // empty when the file was written
};
// Removes one url from the queue; a running transfer of it is aborted and writes no file, and
// the first waiting item starts. isLast (the end of a series of cancels) is carried for the
// callers' sake: the queue never stays idle while items wait, whatever its value.
struct Cancelled {
    QString url;
    bool isLast = false;
};
// Cancels every url of the list at once; then the first remaining item starts.
struct CancelledAll {
    QStringList urls;
};

}  // namespace download_event

using DownloadEvent =
    std::variant<download_event::AddToQueue, download_event::AddAllToQueue,
                 download_event::CheckAndDownload, download_event::DownloadStarted,
                 download_event::Downloading, download_event::Stopped, download_event::Cancelled,
                 download_event::CancelledAll>;
