#pragma once

#include <QQuickImageProvider>

#include "features/common/presentation/ImageWarmUp.h"

// The program's pictures: "image://asset/<file>" is assets/images/<file>, read by the image
// format its suffix names, at the requested size with its proportions kept.
//
// Qt Quick reads a picture given by a qrc: address only after asking which image formats exist,
// and that loads every image format plugin installed (about ten, with their libraries) before
// the first frame. Through this provider only the plugin of the picture's own format is loaded.
class AssetImageProvider : public QQuickImageProvider {
public:
    static inline const QString kProviderId = QStringLiteral("asset");
    static inline const QString kImageFolder = QStringLiteral(":/assets/images/");

    // With `warmUp`, pictures drawn ahead at start are taken from it.
    explicit AssetImageProvider(ImageWarmUp* warmUp = nullptr)
        : QQuickImageProvider(QQuickImageProvider::Image), warmUp_(warmUp) {}

    // A null image for a file that is not in the folder or cannot be read.
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    // Reads a picture; safe on any thread.
    static ImageWarmUp::Drawn draw(const QString& id, const QSize& requestedSize);

private:
    ImageWarmUp* warmUp_;
};
