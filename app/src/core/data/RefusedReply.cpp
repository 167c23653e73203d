/*
 * Sets up a reply that is finished and failed from construction, then announces it from the event
 * loop.
 */
#include "core/data/RefusedReply.h"

RefusedReply::RefusedReply(QNetworkAccessManager::Operation operation,
                           const QNetworkRequest& request, QObject* parent)
    : QNetworkReply(parent) {
    setRequest(request);
    setUrl(request.url());
    setOperation(operation);
    setError(ContentAccessDenied, QStringLiteral("refused: %1").arg(request.url().toString()));
    // Opened so that a caller may read from it as from any reply; it finds no data.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    setFinished(true);
    // The caller connects to the reply after it is returned.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The error goes out before finished(), as with Qt's own replies.
            emit errorOccurred(ContentAccessDenied);
            emit finished();
        },
        Qt::QueuedConnection);
}
