/*
 * Builds queue items as plain values; progress is recorded by making a changed copy, so the
 * original item stays as it was.
 */
#include "features/common/data/DownloadModel.h"

DownloadModel DownloadModel::forUrl(const QString& url, qint64 bookId, qint64 fileSize) {
    DownloadModel model;
    model.fileName = fileNameOf(url);
    model.url = url;
    model.bookId = bookId;
    model.total = fileSize;
    return model;
}

// A url ending in "/" gives an empty name, and one without "/" is returned whole.
QString DownloadModel::fileNameOf(const QString& url) {
    return url.section(QLatin1Char('/'), -1);
}

DownloadModel DownloadModel::withProgress(qint64 received, qint64 chunkBytes, qint64 total) const {
    DownloadModel copy = *this;
    copy.received = received;
    copy.chunkBytes = chunkBytes;
    copy.total = total;
    return copy;
}
