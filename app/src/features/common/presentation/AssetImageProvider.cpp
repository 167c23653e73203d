#include "features/common/presentation/AssetImageProvider.h"

#include <QFileInfo>
#include <QImageReader>
#include <limits>

#include "utils/FileService.h"

namespace {

// The size to read at: the requested width or height, or both as a box to fit in, with the
// picture's proportions kept; the picture's own size when nothing is requested.
QSize readSize(const QSize& original, const QSize& requested) {
    if (original.isEmpty())
        return {};
    if (requested.width() <= 0 && requested.height() <= 0)
        return original;
    constexpr int kUnbounded = std::numeric_limits<int>::max();
    return original.scaled(requested.width() > 0 ? requested.width() : kUnbounded,
                           requested.height() > 0 ? requested.height() : kUnbounded,
                           Qt::KeepAspectRatio);
}

}  // namespace

QImage AssetImageProvider::requestImage(const QString& id, QSize* size,
                                        const QSize& requestedSize) {
    return ImageWarmUp::answer(warmUp_, kProviderId, id, size, requestedSize, &draw);
}

ImageWarmUp::Drawn AssetImageProvider::draw(const QString& id, const QSize& requestedSize) {
    if (!FileService::staysInFolder(id))
        return {};
    // Named by its suffix and not detected: detection asks every installed plugin, and so
    // does a format that is built in (PNG) unless detection is off.
    QImageReader reader(kImageFolder + id, QFileInfo(id).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    const QSize original = reader.size();
    const QSize target = readSize(original, requestedSize);
    if (target.isValid() && target != original)
        reader.setScaledSize(target);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    return {image, original};
}
