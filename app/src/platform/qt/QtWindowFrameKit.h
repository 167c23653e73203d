#pragma once

#include <QPointer>
#include <QWindow>

#include "platform/WindowFrameKit.h"

// The frame kit over a frameless QWindow: showing is held back until the application has
// said that the window may be shown.
class QtWindowFrameKit : public WindowFrameKit {
public:
    explicit QtWindowFrameKit(QWindow* window) : window_(window) {}

    void setReadyToShow() override { ready_ = true; }
    void show() override;
    void maximize() override;
    void minimize() override;
    void restore() override;
    bool isMaximized() const override;
    void close() override;
    void startDragging() override;

private:
    QPointer<QWindow> window_;
    bool ready_ = false;
};
