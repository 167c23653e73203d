#pragma once

// The frameless main window: the application draws its own title bar and tells the host
// when the window may be shown.
class WindowFrameKit {
public:
    virtual ~WindowFrameKit() = default;
    // The window was created hidden; from now on it may be shown.
    virtual void setReadyToShow() = 0;
    virtual void show() = 0;
    virtual void maximize() = 0;
    virtual void minimize() = 0;
    virtual void restore() = 0;
    virtual bool isMaximized() const = 0;
    virtual void close() = 0;
    // Starts moving the window with the pointer (called on a press in the title bar).
    virtual void startDragging() = 0;
};
