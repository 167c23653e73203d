#pragma once

#include <QString>
#include <QtGlobal>

// One audio track file in the download queue, with the progress of its transfer.
struct DownloadEntity {
    QString fileName;       // the saved file's name: the part of url after its last "/"
    QString url;            // where the file is fetched from; identifies the item in the queue
    qint64 bookId = 0;      // the audiobook the track belongs to: selects the sub-folder
    qint64 total = 0;       // expected size in bytes (0 when the server announces none)
    qint64 received = 0;    // bytes received so far
    qint64 chunkBytes = 0;  // size of the most recently received chunk

    bool operator==(const DownloadEntity&) const = default;
};
