/*
 * Forwards the title bar's commands to the window frame kit and watches the QML window for two
 * signals. A change of window state is passed on as maximizedChanged, and a swapped frame is
 * handed to frameDrawn with the window's current size. Without a frame kit the commands do nothing
 * and the window counts as not maximised.
 */
#include "main/WindowControls.h"

#include <QQuickWindow>
#include <cmath>

#include "platform/WindowFrameKit.h"

WindowControls::WindowControls(WindowFrameKit* frameKit, QQuickWindow* window, QObject* parent)
    : QObject(parent), frameKit_(frameKit), window_(window) {
    if (window_ == nullptr)
        return;
    connect(window_, &QWindow::windowStateChanged, this, &WindowControls::maximizedChanged);
    connect(
        window_, &QQuickWindow::frameSwapped, this,
        [this] {
            if (window_)
                frameDrawn(window_->size());
        },
        Qt::QueuedConnection);  // frameSwapped may come from the render thread
}

bool WindowControls::isMaximized() const {
    return frameKit_ && frameKit_->isMaximized();
}

void WindowControls::minimize() {
    if (frameKit_)
        frameKit_->minimize();
}

void WindowControls::toggleMaximized() {
    if (!frameKit_)
        return;
    if (frameKit_->isMaximized()) {
        frameKit_->restore();
    } else {
        frameKit_->maximize();
    }
    emit maximizedChanged();
}

void WindowControls::close() {
    if (frameKit_)
        frameKit_->close();
}

void WindowControls::startDragging() {
    if (frameKit_)
        frameKit_->startDragging();
}

void WindowControls::frameDrawn(QSize size) {
    if (minimumSizeSet_ || !isMaximized() || size.isEmpty() || !window_)
        return;
    minimumSizeSet_ = true;
    // A maximised frame of 1920 by 1040 gives a minimum of 1200 by 1040, since 1920 / 1.6 = 1200.
    window_->setMinimumSize(
        QSize(static_cast<int>(std::lround(size.width() / kMinimumWidthDivisor)), size.height()));
}
