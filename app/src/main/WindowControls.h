#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QSize>

#include "core/qml/EngineObjects.h"

class QQuickWindow;
class WindowFrameKit;

// The title bar's access to the frameless window, and the window's minimum size: the first
// frame drawn while the window is maximised fixes it (width / 1.6, the whole height), once
// per run, so the restored window can be made narrower but not lower than the maximised one.
class WindowControls : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool maximized READ isMaximized NOTIFY maximizedChanged)

public:
    // The instance the application root gives the screens of `engine`.
    static WindowControls* create(QQmlEngine* engine, QJSEngine*) {
        return EngineObjects::get<WindowControls>(engine);
    }

    static constexpr double kMinimumWidthDivisor = 1.6;

    explicit WindowControls(WindowFrameKit* frameKit, QQuickWindow* window = nullptr,
                            QObject* parent = nullptr);

    bool isMaximized() const;
    Q_INVOKABLE void minimize();
    Q_INVOKABLE void toggleMaximized();
    Q_INVOKABLE void close();
    Q_INVOKABLE void startDragging();

    // A frame of this size was drawn.
    void frameDrawn(QSize size);
    bool minimumSizeSet() const { return minimumSizeSet_; }

signals:
    void maximizedChanged();

private:
    WindowFrameKit* frameKit_;
    QPointer<QQuickWindow> window_;
    bool minimumSizeSet_ = false;
};
