/*
 * Carries the outcome of one image load from whichever thread completes it to the thread the
 * response lives in. The link's mutex guards the pointer back to the response, and a second mutex
 * guards the stored image and error.
 */
#include "features/common/presentation/AppImageResponse.h"

#include <QMutexLocker>
#include <QQuickTextureFactory>

AppImageResponse::AppImageResponse(QSize requestedSize)
    : requestedSize_(requestedSize), link_(std::make_shared<Link>()) {
    link_->response = this;
}

AppImageResponse::~AppImageResponse() {
    // Waits for a `complete` that is in progress; later ones find null and return.
    QMutexLocker lock(&link_->mutex);
    link_->response = nullptr;
}

QQuickTextureFactory* AppImageResponse::textureFactory() const {
    QMutexLocker lock(&resultMutex_);
    return QQuickTextureFactory::textureFactoryForImage(image_);
}

QString AppImageResponse::errorString() const {
    QMutexLocker lock(&resultMutex_);
    return error_;
}

void AppImageResponse::complete(const std::shared_ptr<Link>& link, const QImage& image,
                                const QString& error) {
    // Held until the call below is queued, so the response cannot be destroyed between the null
    // check and its last use here.
    QMutexLocker lock(&link->mutex);
    AppImageResponse* response = link->response;
    if (response == nullptr)
        return;
    {
        QMutexLocker result(&response->resultMutex_);
        response->image_ = image;
        response->error_ = image.isNull() && error.isEmpty() ? QStringLiteral("no image") : error;
    }
    // Finished is announced from the response's own thread, after the reader has connected.
    QMetaObject::invokeMethod(response, &AppImageResponse::finish, Qt::QueuedConnection);
}

QImage AppImageResponse::decode(const QByteArray& bytes, QSize requestedSize) {
    QImage image = QImage::fromData(bytes);
    if (image.isNull() || !requestedSize.isValid() || requestedSize.isEmpty())
        return image;
    // Scales down but never up: 800x600 for a 200x200 request becomes 200x150, while 100x80 stays
    // as it is.
    if (image.width() <= requestedSize.width() && image.height() <= requestedSize.height())
        return image;
    return image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void AppImageResponse::finish() {
    if (finished_)
        return;
    finished_ = true;
    emit finished();
}
