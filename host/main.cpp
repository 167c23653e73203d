// The host program: guards against a second instance, creates the hidden frameless main window
// and the UI engine, registers the platform services, loads the application library from
// data/ next to the program and runs the event loop.

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtGlobal>

#include <cstdio>
#include <memory>

#include "SingleInstanceGuard.h"
#include "platform/PlatformServices.h"
#include "platform/qt/FallbackCredentialStore.h"
#include "platform/qt/KeyFileCredentialStore.h"
#include "platform/qt/KeychainCredentialStore.h"
#include "platform/qt/QSettingsLocalePreference.h"
#include "platform/qt/QtAudioPlaybackService.h"
#include "platform/qt/QtConnectivityWatcher.h"
#include "platform/qt/QtDeviceInfo.h"
#include "platform/qt/QtUrlLauncher.h"
#include "platform/qt/QtUuidGenerator.h"
#include "platform/qt/QtWindowFrameKit.h"
#include "platform/qt/SceneGraphTextures.h"

#ifdef _WIN32
#include <windows.h>

#include "Win32Host.h"
#include "Win32TitleBar.h"
#else
#include <dlfcn.h>
#include <malloc.h>
#endif

namespace {

constexpr int kExitFailure = 1;
const char* const kWindowTitle = "Varaqon eBook";

void fail(const QString& message) {
    std::fprintf(stderr, "ebook: %s\n", qPrintable(message));
}

QString applicationLibraryPath() {
#ifdef _WIN32
    const QString name = QStringLiteral("app.dll");
#else
    const QString name = QStringLiteral("libapp.so");
#endif
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/") + name);
}

AppMainFunction loadApplication(const QString& path) {
    if (!QFileInfo::exists(path)) {
        fail(QStringLiteral("the application library is missing: %1").arg(path));
        return nullptr;
    }
#ifdef _WIN32
    HMODULE library = LoadLibraryW(reinterpret_cast<LPCWSTR>(path.utf16()));
    if (library == nullptr) {
        fail(QStringLiteral("cannot load the application library %1").arg(path));
        return nullptr;
    }
    auto entry = reinterpret_cast<AppMainFunction>(GetProcAddress(library, kAppMainSymbol));
#else
    void* library = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        fail(QStringLiteral("cannot load the application library %1: %2")
                 .arg(path, QString::fromLocal8Bit(dlerror())));
        return nullptr;
    }
    auto entry = reinterpret_cast<AppMainFunction>(dlsym(library, kAppMainSymbol));
#endif
    if (entry == nullptr) {
        fail(QStringLiteral("the application library %1 has no entry point %2")
                 .arg(path, QString::fromLatin1(kAppMainSymbol)));
    }
    return entry;
}

// A test run may key the guard differently so that it does not collide with a running copy.
QString instanceKey() {
    const QString suffix = qEnvironmentVariable("EBOOK_INSTANCE_KEY_SUFFIX");
    return suffix.isEmpty() ? SingleInstanceGuard::kApplicationId
                            : SingleInstanceGuard::kApplicationId + QLatin1Char('.') + suffix;
}

std::unique_ptr<QQuickWindow> createMainWindow() {
    auto window = std::make_unique<QQuickWindow>();
    window->setTitle(QString::fromLatin1(kWindowTitle));
    window->setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinMaxButtonsHint);
    // Device-independent pixels: the platform applies the monitor's scaling.
    window->setGeometry(10, 10, 1280, 720);
    window->setColor(QColor(0xF4, 0xF4, 0xF4));
    return window;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // The start allocates some tens of megabytes in many small steps; growing the heap by 16 MB
    // at a time instead spares most of the kernel calls (about 10 ms before the first frame).
    // Reserve that is never touched costs no memory.
    mallopt(M_TOP_PAD, 16 * 1024 * 1024);
#endif
#ifdef _WIN32
    // Console, COM and the single-instance event, before Qt starts.
    Win32Host host(instanceKey().toStdWString());
    if (!host.isOnlyInstance()) {
        fail(host.instanceFailure().empty() ? QStringLiteral("another instance is already running")
                                            : QString::fromStdWString(host.instanceFailure()));
        return kExitFailure;
    }
#endif
    QGuiApplication::setOrganizationName(QStringLiteral("Varaqon"));
    QGuiApplication::setOrganizationDomain(QStringLiteral("varaqon.uz"));
    QGuiApplication::setApplicationName(QStringLiteral("Varaqon eBook"));
    QGuiApplication::setApplicationVersion(QStringLiteral(EBOOK_VERSION_TEXT));
    QGuiApplication application(argc, argv);

#ifndef _WIN32
    SingleInstanceGuard guard(instanceKey());
    switch (guard.outcome()) {
        case SingleInstanceGuard::Outcome::acquired:
            break;
        case SingleInstanceGuard::Outcome::anotherRunning:
            fail(QStringLiteral("another instance is already running"));
            return kExitFailure;
        case SingleInstanceGuard::Outcome::failed:
            fail(guard.error());
            return kExitFailure;
    }
#endif

    AppMainFunction appMain = loadApplication(applicationLibraryPath());
    if (appMain == nullptr)
        return kExitFailure;

    auto engine = std::make_unique<QQmlEngine>();
    auto window = createMainWindow();
    if (!engine || !window) {
        fail(QStringLiteral("cannot create the window or the UI engine"));
        return kExitFailure;
    }
#ifdef _WIN32
    Win32TitleBar::follow(reinterpret_cast<HWND>(window->winId()));
#endif
    QObject::connect(engine.get(), &QQmlEngine::quit, &application, &QCoreApplication::quit);
    QObject::connect(engine.get(), &QQmlEngine::exit, &application, &QCoreApplication::exit);

    // The platform services, in the order the application expects them.
    QtAudioPlaybackService audioPlayback;
    QtWindowFrameKit windowFrameKit(window.get());
    QtConnectivityWatcher connectivityWatcher;
    FallbackCredentialStore credentialStore(std::make_unique<KeychainCredentialStore>(),
                                            std::make_unique<KeyFileCredentialStore>());
    QtUrlLauncher urlLauncher;
    QtDeviceInfo deviceInfo(QStringLiteral(EBOOK_VERSION_TEXT), QStringLiteral(EBOOK_PRODUCT_NAME));
    QSettingsLocalePreference localePreference;
    QtUuidGenerator uuidGenerator;

    PlatformServices services;
    services.engine = engine.get();
    services.window = window.get();
    services.audioPlayback = &audioPlayback;
    services.windowFrameKit = &windowFrameKit;
    services.connectivityWatcher = &connectivityWatcher;
    services.credentialStore = &credentialStore;
    services.urlLauncher = &urlLauncher;
    services.deviceInfo = &deviceInfo;
    services.localePreference = &localePreference;
    services.uuidGenerator = &uuidGenerator;

    // Closing the window ends the program (the last window closed quits the event loop).

    // The arguments after the program's name, in order (Qt's own options already removed).
    const int started = appMain(argc > 0 ? argc - 1 : 0, argc > 0 ? argv + 1 : argv, &services);
    if (started != 0)
        return started;
    const int code = application.exec();
    // The root items belong to the engine; remove them before the engine goes.
    window.reset();
    engine.reset();
    SceneGraphTextures::releaseUnused();
    return code;
}
