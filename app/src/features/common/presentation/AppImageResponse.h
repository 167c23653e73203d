#pragma once

#include <QImage>
#include <QMutex>
#include <QQuickImageResponse>
#include <QSize>
#include <QString>
#include <memory>

// One load of a cached network image. It lives in the image reader's thread; the UI thread's
// loader completes it through `complete`. It announces `finished` exactly once, always from
// its own thread, after which the reader deletes it.
class AppImageResponse : public QQuickImageResponse {
    Q_OBJECT

public:
    // The part the UI thread may touch: guarded, and cut off when the response goes away.
    struct Link {
        QMutex mutex;
        AppImageResponse* response = nullptr;
    };

    explicit AppImageResponse(QSize requestedSize);
    ~AppImageResponse() override;

    QQuickTextureFactory* textureFactory() const override;
    QString errorString() const override;

    std::shared_ptr<Link> link() const { return link_; }

    // Sets the result and finishes. Thread-safe; does nothing once the response is gone.
    static void complete(const std::shared_ptr<Link>& link, const QImage& image,
                         const QString& error);
    // Decodes bytes, scaled down to the requested size when one was given.
    static QImage decode(const QByteArray& bytes, QSize requestedSize);

    QSize requestedSize() const { return requestedSize_; }

private:
    void finish();

    QSize requestedSize_;
    std::shared_ptr<Link> link_;
    mutable QMutex resultMutex_;
    QImage image_;
    QString error_;
    bool finished_ = false;
};
