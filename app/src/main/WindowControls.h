#pragma once

#include <QObject>

class WindowFrameKit;

// The title bar's access to the frameless window.
class WindowControls : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool maximized READ isMaximized NOTIFY maximizedChanged)

public:
    explicit WindowControls(WindowFrameKit* frameKit, QObject* parent = nullptr)
        : QObject(parent), frameKit_(frameKit) {}

    bool isMaximized() const;
    Q_INVOKABLE void minimize();
    Q_INVOKABLE void toggleMaximized();
    Q_INVOKABLE void close();
    Q_INVOKABLE void startDragging();

signals:
    void maximizedChanged();

private:
    WindowFrameKit* frameKit_;
};
