/*
 * Renders an SVG resource into an image, taking colour and file name from the request's id. The
 * colour's RGB part is written into the SVG text and its alpha becomes the painter's opacity.
 * Requests go through the warm-up object, which calls the same draw function on its own thread.
 */
#include "features/common/presentation/SvgIconProvider.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

#include "utils/FileService.h"

namespace {
constexpr int kDefaultSize = 24;
}

QByteArray SvgIconProvider::tintedSvg(const QString& file, const QColor& color) {
    // An icon of the folder or of one of its subfolders ("player/play.svg"), never outside it.
    const QStringList parts = file.split(QLatin1Char('/'));
    // "player/play.svg" has two parts and passes if both stay in the folder; "a/b/c.svg" has three
    // and is refused.
    if (parts.size() > 2 || !std::all_of(parts.begin(), parts.end(), FileService::staysInFolder))
        return {};
    QFile source(kIconFolder + file);
    if (!source.open(QIODevice::ReadOnly))
        return {};
    QByteArray svg = source.readAll();
    svg.replace("currentColor", color.name(QColor::HexRgb).toLatin1());
    return svg;
}

QImage SvgIconProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    return ImageWarmUp::answer(warmUp_, kProviderId, id, size, requestedSize, &draw);
}

ImageWarmUp::Drawn SvgIconProvider::draw(const QString& id, const QSize& requestedSize) {
    // "80ff0000/player/play.svg" splits into colour "80ff0000" and file "player/play.svg"; alpha
    // 0x80 gives an opacity of about 0.5.
    const QString colorText = id.section(QLatin1Char('/'), 0, 0);
    const QString file = id.section(QLatin1Char('/'), 1);
    const QColor color(QLatin1Char('#') + colorText);
    // Each side falls back on its own: a request of 48 x 0 gives 48 x 24.
    const QSize target(requestedSize.width() > 0 ? requestedSize.width() : kDefaultSize,
                       requestedSize.height() > 0 ? requestedSize.height() : kDefaultSize);
    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(tintedSvg(file, color.isValid() ? color : QColor(Qt::black)));
    // An unknown or unreadable icon gives a transparent image of the target size, not a null one.
    if (!renderer.isValid())
        return {image, target};
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A translucent colour fades the whole icon, strokes and fills alike.
    painter.setOpacity(color.isValid() ? color.alphaF() : 1.0);
    renderer.render(&painter);
    painter.end();
    return {image, target};
}
