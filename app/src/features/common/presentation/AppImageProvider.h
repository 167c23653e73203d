#pragma once

#include <QQuickAsyncImageProvider>

class AppImageLoader;

// The cached network image ("image://appimage/..."): the cache file when it exists, otherwise
// the address fetched through the loader. A failed load ends with the error
// "NetworkImage is an empty file: <address>" and the caller shows its fallback.
class AppImageProvider : public QQuickAsyncImageProvider {
public:
    static inline const QString kProviderId = QStringLiteral("appimage");

    explicit AppImageProvider(AppImageLoader* loader) : loader_(loader) {}

    QQuickImageResponse* requestImageResponse(const QString& id,
                                              const QSize& requestedSize) override;

    static QString failureText(const QString& url);

private:
    AppImageLoader* loader_;
};
