/*
 * Answers image requests from the cache folder when it can and hands the rest to the loader. The
 * response is returned at once in either case; its result travels through the shared link, so it
 * may be set before the caller has the response or long afterwards.
 */
#include "features/common/presentation/AppImageProvider.h"

#include <QFile>

#include "features/common/presentation/AppImageLoader.h"
#include "features/common/presentation/AppImageResponse.h"

QString AppImageProvider::failureText(const QString& url) {
    return QStringLiteral("NetworkImage is an empty file: ") + url;
}

QQuickImageResponse* AppImageProvider::requestImageResponse(const QString& id,
                                                            const QSize& requestedSize) {
    auto* response = new AppImageResponse(requestedSize);
    QString url;
    std::optional<qint64> cacheKey;
    if (!AppImageLoader::decodeId(id, &url, &cacheKey) || url.isEmpty()) {
        AppImageResponse::complete(response->link(), QImage(), failureText(url));
        return response;
    }
    // An empty path skips the disk lookup but not the fetch: the loader still gets the address,
    // along with the empty path.
    const QString cachePath = loader_->cachePath(url, cacheKey);
    if (!cachePath.isEmpty()) {
        QFile cached(cachePath);
        if (cached.open(QIODevice::ReadOnly)) {
            const QImage image = AppImageResponse::decode(cached.readAll(), requestedSize);
            // An unreadable cache file is fetched again rather than shown as broken.
            if (!image.isNull()) {
                AppImageResponse::complete(response->link(), image, QString());
                return response;
            }
        }
    }
    loader_->fetchFor(response->link(), requestedSize, url, cachePath);
    return response;
}
