#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <memory>
#include <thread>

#include "platform/PlatformServices.h"
#include "platform/StartFailure.h"

class AppRoot;
class FontWarmUp;
class ImageWarmUp;
class LegacyCleanup;
class QQmlComponent;
class QQmlEngine;
class QQuickItem;
class WindowControls;

// Runs the start-up sequence and mounts the application root in the host's window.
class Application : public QObject {
    Q_OBJECT
public:
    explicit Application(PlatformServices services, QObject* parent = nullptr);
    ~Application() override;

    // Starts the sequence on the event loop. A failure is shown in a window that says why; the
    // program ends with exit code 1 once it is closed.
    void start();

private:
    void startLoadingAhead();
    void waitForFontDatabase();
    void startImageWarmUp();
    QCoro::Task<bool> warmUpFonts();
    void recordFontsAfterFirstFrame();
    void makeDataPrivateAfterFirstFrame();
    static void makePrivate(const QString& folder);
    QCoro::Task<> runStartUpSequence();
    void applyStartLocaleOverride();
    QCoro::Task<> countThisStart();
    void installErrorHooks();
    void registerWindowReadyAction();
    void startApplicationRoot();
    QCoro::Task<> waitForRootTypes();
    bool mountApplicationRoot();
    void registerFonts();
    void installTranslator(QQmlEngine* engine);
    void applyStartPageAndTheme();
    void failStartUp(const StartFailure& failure);
    void takeScreenshotWhenAsked();
    // "WxH" as a size; invalid for anything else.
    static QSize screenshotSize(const QString& text);
    void reportFirstFrameWhenAsked();
    void tellWhenSettingsAreTemporary();

    PlatformServices services_;
    QPointer<QQuickItem> root_;
    WindowControls* windowControls_ = nullptr;
    AppRoot* appRoot_ = nullptr;
    std::unique_ptr<LegacyCleanup> legacyCleanup_;
    QPointer<QQmlComponent> rootAhead_;
    std::thread fontDatabaseAhead_;
    std::unique_ptr<ImageWarmUp> imageWarmUp_;
    std::unique_ptr<FontWarmUp> fontWarmUp_;
};
