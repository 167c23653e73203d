#pragma once

#include <QQuickImageProvider>

#include "features/common/presentation/ImageWarmUp.h"

// The program's icons in any colour: "image://icon/<RRGGBB or AARRGGBB>/<file>.svg" draws
// assets/icons/<file>.svg with its "currentColor" strokes and fills in that colour, at the
// requested size (24 x 24 without one).
class SvgIconProvider : public QQuickImageProvider {
public:
    static inline const QString kProviderId = QStringLiteral("icon");
    static inline const QString kIconFolder = QStringLiteral(":/assets/icons/");

    // With `warmUp`, icons drawn ahead at start are taken from it.
    explicit SvgIconProvider(ImageWarmUp* warmUp = nullptr)
        : QQuickImageProvider(QQuickImageProvider::Image), warmUp_(warmUp) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    // Draws an icon; safe on any thread.
    static ImageWarmUp::Drawn draw(const QString& id, const QSize& requestedSize);

    // The SVG text of an icon with its colour (without alpha) filled in; empty for an unknown icon.
    static QByteArray tintedSvg(const QString& file, const QColor& color);

private:
    ImageWarmUp* warmUp_;
};
