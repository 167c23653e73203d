/*
 * Forwards frame commands to the window; once that is destroyed the guarded pointer reads null and
 * they do nothing. Showing and maximizing also need the ready flag, and a call made before it is
 * dropped, not replayed later.
 */
#include "platform/qt/QtWindowFrameKit.h"

void QtWindowFrameKit::show() {
    if (window_ && ready_)
        window_->show();
}

void QtWindowFrameKit::maximize() {
    if (window_ && ready_)
        window_->showMaximized();
}

void QtWindowFrameKit::minimize() {
    if (window_)
        window_->showMinimized();
}

void QtWindowFrameKit::restore() {
    if (window_)
        window_->showNormal();
}

bool QtWindowFrameKit::isMaximized() const {
    // The states are flags, so a window both minimized and maximized still counts as maximized.
    return window_ && window_->windowStates().testFlag(Qt::WindowMaximized);
}

void QtWindowFrameKit::close() {
    if (window_)
        window_->close();
}

void QtWindowFrameKit::startDragging() {
    if (window_)
        window_->startSystemMove();
}
