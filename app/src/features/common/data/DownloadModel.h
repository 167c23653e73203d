#pragma once

#include <QString>

#include "features/common/domain/DownloadEntity.h"

// The queue's item. The empty model (empty texts, zero numbers) stands for "nothing".
class DownloadModel : public DownloadEntity {
public:
    DownloadModel() = default;
    DownloadModel(const DownloadEntity& entity) : DownloadEntity(entity) {}  // NOLINT

    // A new item for url, waiting: no bytes received yet, `fileSize` expected.
    static DownloadModel forUrl(const QString& url, qint64 bookId, qint64 fileSize);
    // The part of url after its last "/".
    static QString fileNameOf(const QString& url);

    // The same item with the progress of one report.
    DownloadModel withProgress(qint64 received, qint64 chunkBytes, qint64 total) const;

    bool isEmpty() const { return url.isEmpty(); }
};
