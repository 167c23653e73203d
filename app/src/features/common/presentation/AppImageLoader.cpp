/*
 * Gives the UI image addresses and fetches the images behind them. source packs a url and an
 * optional cache key into one provider id, and decodeId unpacks it. fetchFor moves a request to
 * the loader's thread, where fetch downloads and decodes the bytes, answers the waiting response
 * through its link and then fills the cache file.
 */
#include "features/common/presentation/AppImageLoader.h"

#include <QPointer>
#include <QSaveFile>

#include "features/common/presentation/AppImageProvider.h"
#include "utils/FileService.h"

AppImageLoader::AppImageLoader(QString cacheDirectory, Downloader downloader, QObject* parent)
    : QObject(parent),
      cacheDirectory_(std::move(cacheDirectory)),
      downloader_(std::move(downloader)) {}

QString AppImageLoader::source(const QString& url, const QVariant& cacheKey) const {
    if (url.isEmpty())
        return {};
    std::optional<qint64> key;
    bool isNumber = false;
    const qint64 number = cacheKey.toLongLong(&isNumber);
    // A null variant of a number type converts to 0, so without the null check it would pass for
    // the key 0.
    if (cacheKey.isValid() && !cacheKey.isNull() && isNumber)
        key = number;
    return QStringLiteral("image://") + AppImageProvider::kProviderId + QLatin1Char('/') +
           encodeId(url, key);
}

// Key 42 gives "42.png" whatever the url; without a key the url's last segment is used. An empty
// result means the image is not cached.
QString AppImageLoader::cacheFileName(const QString& url, std::optional<qint64> cacheKey) {
    if (cacheKey)
        return QString::number(*cacheKey) + QStringLiteral(".png");
    const QString segment = url.section(QLatin1Char('/'), -1);
    // Only a plain file name may name a file in the cache folder.
    return segment == FileService::safeFileName(segment) ? segment : QString();
}

QString AppImageLoader::cachePath(const QString& url, std::optional<qint64> cacheKey) const {
    const QString name = cacheFileName(url, cacheKey);
    if (name.isEmpty() || cacheDirectory_.isEmpty())
        return {};
    return cacheDirectory_ + QLatin1Char('/') + name;
}

// The url-safe alphabet has no "/", which leaves it free to separate the key: "a/b" with key 7
// becomes "YS9i/7".
QString AppImageLoader::encodeId(const QString& url, std::optional<qint64> cacheKey) {
    const QString encoded = QString::fromLatin1(
        url.toUtf8().toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    return cacheKey ? encoded + QLatin1Char('/') + QString::number(*cacheKey) : encoded;
}

// The outputs are valid only when this returns true; with a malformed key, url has already been
// overwritten.
bool AppImageLoader::decodeId(const QString& id, QString* url, std::optional<qint64>* cacheKey) {
    const QStringList parts = id.split(QLatin1Char('/'));
    if (parts.isEmpty() || parts.size() > 2)
        return false;
    const auto decoded = QByteArray::fromBase64Encoding(
        parts.first().toLatin1(),
        QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return false;
    *url = QString::fromUtf8(*decoded);
    cacheKey->reset();
    if (parts.size() == 2) {
        bool ok = false;
        const qint64 key = parts.at(1).toLongLong(&ok);
        if (!ok)
            return false;
        *cacheKey = key;
    }
    return true;
}

void AppImageLoader::fetchFor(std::shared_ptr<AppImageResponse::Link> link, QSize requestedSize,
                              QString url, QString cachePath) {
    // Queued, so the download starts in the loader's thread whichever thread asks, and the caller
    // returns at once.
    QMetaObject::invokeMethod(
        this,
        [this, link = std::move(link), requestedSize, url = std::move(url),
         cachePath = std::move(cachePath)]() mutable {
            fetch(std::move(link), requestedSize, std::move(url), std::move(cachePath));
        },
        Qt::QueuedConnection);
}

QCoro::Task<> AppImageLoader::fetch(std::shared_ptr<AppImageResponse::Link> link,
                                    QSize requestedSize, QString url, QString cachePath) {
    // The loader may be destroyed during the download, so no member is touched after the wait
    // until this is checked.
    QPointer<AppImageLoader> self(this);
    const Either<ServerFailure, QByteArray> result = co_await downloader_(url);
    if (!self)
        co_return;
    const QImage image =
        result.isRight() ? AppImageResponse::decode(result.right(), requestedSize) : QImage();
    // Covers both a failed download and bytes that are not a readable image; neither reaches the
    // cache.
    if (image.isNull()) {
        AppImageResponse::complete(link, QImage(), AppImageProvider::failureText(url));
        co_return;
    }
    // Answered before the write, so the picture does not wait for the disk.
    AppImageResponse::complete(link, image, QString());
    if (cachePath.isEmpty())
        co_return;
    // Written whole or not at all; a failure to write only means the next load fetches again.
    QSaveFile file(cachePath);
    // The downloaded bytes are stored, not the image decoded for requestedSize, so the file serves
    // other sizes too. Without commit, QSaveFile discards what was written.
    if (file.open(QIODevice::WriteOnly) && file.write(result.right()) == result.right().size())
        file.commit();
}
