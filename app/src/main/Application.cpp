#include "main/Application.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <exception>

#include "core/data/Locator.h"
#include "core/data/ServiceLocator.h"
#include "core/extensions/TextConverter.h"
#include "core/storage/AppPref.h"
#include "core/storage/HiveService.h"
#include "core/usecases/Clock.h"
#include "features/common/data/TgLogDataSource.h"
#include "features/updater/data/LegacyCleanup.h"
#include "main/WindowControls.h"
#include "platform/WindowFrameKit.h"
#include "services/DeviceInfoService.h"
#include "utils/FileService.h"
#include "utils/Localization.h"

Q_LOGGING_CATEGORY(lcStartUp, "ebook.startup")

namespace {
const QUrl kRootUrl(QStringLiteral("qrc:/qml/main/AppRoot.qml"));
}

Application::Application(PlatformServices services, QObject* parent)
    : QObject(parent),
      services_(services),
      legacyCleanup_(std::make_unique<LegacyCleanup>(SystemClock::instance())) {}

Application::~Application() = default;

void Application::start() {
    // Detached: the sequence continues on the event loop the host is about to run.
    QTimer::singleShot(0, this, [this] { runStartUpSequence(); });
}

QCoro::Task<> Application::runStartUpSequence() {
    try {
        FileService& files = FileService::instance();
        co_await files.init();
        co_await HiveService::init(files.storeDirectory(), *services_.credentialStore);
        setUpLocator(ServiceLocator::global(), services_);
        Localization::instance().init(services_.localePreference);
        applyStartLocaleOverride();
        DeviceInfoService::instance().setDeviceInfo(services_.deviceInfo);
        DeviceInfoService::instance().init();
        countThisStart();  // not awaited
        legacyCleanup_->closeAppAndDelete();
        installErrorHooks();
        registerWindowReadyAction();
        if (!mountApplicationRoot()) {
            failStartUp(QStringLiteral("the application root could not be created"));
            co_return;
        }
    } catch (const std::exception& error) {
        failStartUp(QString::fromUtf8(error.what()));
    }
}

void Application::applyStartLocaleOverride() {
    // For screenshots of a chosen language (scripts/screenshot runs in a throw-away profile).
    const QString locale = qEnvironmentVariable("EBOOK_START_LOCALE");
    if (!locale.isEmpty())
        Localization::instance().setLocale(locale);
}

QCoro::Task<> Application::countThisStart() {
    co_await AppPref::setCounter();
    qCInfo(lcStartUp) << "start number" << AppPref::counter();
}

void Application::installErrorHooks() {
    ServiceLocator::global().get<TgLogDataSource>().installProcessHooks();
}

void Application::registerWindowReadyAction() {
    // Qt draws no frame into a hidden window, so "ready" is the moment the root has been
    // created and laid out: the window is then shown and maximised with its content in place.
    WindowFrameKit* frameKit = services_.windowFrameKit;
    QTimer::singleShot(0, this, [this, frameKit] {
        if (!root_)
            return;
        frameKit->setReadyToShow();
        frameKit->show();
        if (qEnvironmentVariableIsSet("EBOOK_SCREENSHOT")) {
            takeScreenshotWhenAsked();  // keeps the 1280 x 720 size for a stable picture
            return;
        }
        frameKit->maximize();
    });
}

bool Application::mountApplicationRoot() {
    QQmlEngine* engine = services_.engine;
    windowControls_ = new WindowControls(services_.windowFrameKit, this);
    engine->rootContext()->setContextProperty(QStringLiteral("windowControls"), windowControls_);
    engine->rootContext()->setContextProperty(QStringLiteral("localization"),
                                              &Localization::instance());
    engine->rootContext()->setContextProperty(QStringLiteral("textConverter"),
                                              new TextConverter(this));

    QQmlComponent component(engine, kRootUrl);
    if (component.isError()) {
        qCCritical(lcStartUp).noquote() << component.errorString();
        return false;
    }
    QObject* object = component.create();
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item == nullptr) {
        qCCritical(lcStartUp).noquote() << component.errorString();
        delete object;
        return false;
    }
    QQuickItem* content = services_.window->contentItem();
    item->setParentItem(content);
    item->setParent(services_.window);
    // The root fills the window.
    auto fit = [item, content] {
        item->setWidth(content->width());
        item->setHeight(content->height());
    };
    connect(content, &QQuickItem::widthChanged, item, fit);
    connect(content, &QQuickItem::heightChanged, item, fit);
    fit();
    root_ = item;
    return true;
}

void Application::takeScreenshotWhenAsked() {
    // Test and documentation aid: render the first frames, save them as PNG and quit.
    const QString path = qEnvironmentVariable("EBOOK_SCREENSHOT");
    QQuickWindow* window = services_.window;
    const int delayMs = qEnvironmentVariableIntValue("EBOOK_SCREENSHOT_DELAY_MS");
    QTimer::singleShot(delayMs > 0 ? delayMs : 500, window, [window, path] {
        const QImage image = window->grabWindow();
        const bool saved = !image.isNull() && image.save(path);
        if (!saved)
            qCCritical(lcStartUp) << "could not save the screenshot to" << path;
        QCoreApplication::exit(saved ? 0 : 1);
    });
}

void Application::failStartUp(const QString& reason) {
    qCCritical(lcStartUp).noquote() << "start-up failed:" << reason;
    QCoreApplication::exit(1);
}
