#include "platform/qt/SceneGraphTextures.h"

#include <QQuickWindow>
#include <QSGRendererInterface>

void SceneGraphTextures::releaseUnused() {
    QQuickWindow emptyWindow;
    const QSGRendererInterface* renderer = emptyWindow.rendererInterface();
    if (renderer == nullptr || renderer->graphicsApi() != QSGRendererInterface::Software)
        return;
    // Images that outlived the windows (their engine went after them) still hold cache entries.
    emptyWindow.releaseResources();
    emptyWindow.grabWindow();
}
