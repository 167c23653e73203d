#include "main/WindowControls.h"

#include "platform/WindowFrameKit.h"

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
