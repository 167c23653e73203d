#pragma once

#include <QtQml/qqmlregistration.h>
#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

#include "core/errors/ServerFailure.h"
#include "core/qml/EngineObjects.h"
#include "features/common/presentation/AppImageResponse.h"
#include "utils/Either.h"

// The network side of the cached network image, on the UI thread: fetches an image that is
// not in the image cache folder yet, hands it to the waiting response and keeps the bytes as
// the cache file. A cached image is never refreshed.
class AppImageLoader : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(AppImages)
    QML_SINGLETON

public:
    // The instance the application root gives the screens of `engine`.
    static AppImageLoader* create(QQmlEngine* engine, QJSEngine*) {
        return EngineObjects::get<AppImageLoader>(engine);
    }

    using Downloader = std::function<QCoro::Task<Either<ServerFailure, QByteArray>>(QString url)>;

    AppImageLoader(QString cacheDirectory, Downloader downloader, QObject* parent = nullptr);

    QString cacheDirectory() const { return cacheDirectory_; }

    // The `source` of an image element showing this address (with an optional cache key).
    Q_INVOKABLE QString source(const QString& url, const QVariant& cacheKey = QVariant()) const;

    // The cache file's name: the key followed by ".png", else the address's last
    // "/"-separated segment; "" when that gives no usable file name.
    static QString cacheFileName(const QString& url, std::optional<qint64> cacheKey);
    // The cache file's path, "" when the image cannot be cached.
    QString cachePath(const QString& url, std::optional<qint64> cacheKey) const;

    // Image element source <-> (address, key). The address is carried base64url-encoded so
    // that no character of it is taken apart by the image URL.
    static QString encodeId(const QString& url, std::optional<qint64> cacheKey);
    static bool decodeId(const QString& id, QString* url, std::optional<qint64>* cacheKey);

    // Fetches the address for a waiting response. May be called from any thread; the fetch
    // runs on the loader's (UI) thread.
    void fetchFor(std::shared_ptr<AppImageResponse::Link> link, QSize requestedSize, QString url,
                  QString cachePath);

private:
    QCoro::Task<> fetch(std::shared_ptr<AppImageResponse::Link> link, QSize requestedSize,
                        QString url, QString cachePath);

    QString cacheDirectory_;
    Downloader downloader_;
};
