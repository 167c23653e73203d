// The host program: guards against a second instance, creates the hidden frameless main window
// and the UI engine, registers the platform services, loads the application library from
// data/ next to the program and runs the event loop. A start that cannot go on is shown in a
// window of the application library, which says why.

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtGlobal>

#include <cstdio>
#include <memory>
#include <optional>

#include "SingleInstanceGuard.h"
#include "platform/PlatformServices.h"
#include "platform/StartFailure.h"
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
#include <sys/stat.h>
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

// The application library, loaded once; null (reported) when it cannot be.
void* applicationLibrary() {
    static void* library = []() -> void* {
        const QString path = applicationLibraryPath();
        if (!QFileInfo::exists(path)) {
            fail(QStringLiteral("the application library is missing: %1").arg(path));
            return nullptr;
        }
#ifdef _WIN32
        void* loaded = LoadLibraryW(reinterpret_cast<LPCWSTR>(path.utf16()));
        if (loaded == nullptr)
            fail(QStringLiteral("cannot load the application library %1").arg(path));
#else
        void* loaded = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (loaded == nullptr)
            fail(QStringLiteral("cannot load the application library %1: %2")
                     .arg(path, QString::fromLocal8Bit(dlerror())));
#endif
        return loaded;
    }();
    return library;
}

// An entry point of the application library; null (reported) when it is missing.
template <typename Function>
Function applicationEntry(const char* symbol) {
    void* library = applicationLibrary();
    if (library == nullptr)
        return nullptr;
#ifdef _WIN32
    auto entry = reinterpret_cast<Function>(GetProcAddress(static_cast<HMODULE>(library), symbol));
#else
    auto entry = reinterpret_cast<Function>(dlsym(library, symbol));
#endif
    if (entry == nullptr) {
        fail(QStringLiteral("the application library %1 has no entry point %2")
                 .arg(applicationLibraryPath(), QString::fromLatin1(symbol)));
    }
    return entry;
}

// A test run may key the guard differently so that it does not collide with a running copy.
QString instanceKey() {
    const QString suffix = qEnvironmentVariable("EBOOK_INSTANCE_KEY_SUFFIX");
    return suffix.isEmpty() ? SingleInstanceGuard::kApplicationId
                            : SingleInstanceGuard::kApplicationId + QLatin1Char('.') + suffix;
}

// Why the single-instance guard stops the start, if it does.
#ifdef _WIN32
std::optional<StartFailure> instanceFailure(const Win32Host& host) {
    if (host.isOnlyInstance())
        return std::nullopt;
    if (host.instanceFailure().empty())
        return StartFailure{StartFailure::Reason::alreadyRunning,
                            {},
                            QStringLiteral("another instance is already running")};
    return StartFailure{
        StartFailure::Reason::lockUnusable, {}, QString::fromStdWString(host.instanceFailure())};
}
#else
std::optional<StartFailure> instanceFailure(const SingleInstanceGuard& guard) {
    switch (guard.outcome()) {
        case SingleInstanceGuard::Outcome::acquired:
            return std::nullopt;
        case SingleInstanceGuard::Outcome::anotherRunning:
            return StartFailure{StartFailure::Reason::alreadyRunning,
                                {},
                                QStringLiteral("another instance is already running")};
        case SingleInstanceGuard::Outcome::failed:
            break;
    }
    return StartFailure{StartFailure::Reason::lockUnusable, {}, guard.error()};
}
#endif

// Shows why the start cannot go on and runs the event loop until the user has closed the
// window; the program then ends with exit code 1. Without the application library, which
// holds the window and its texts, only the log says why.
int showStartFailure(QGuiApplication& application, const StartFailure& failure) {
    auto show = applicationEntry<ShowStartFailureFunction>(kShowStartFailureSymbol);
    if (show == nullptr) {
        fail(failure.detail);
        return kExitFailure;
    }
    QQmlEngine engine;
    QSettingsLocalePreference localePreference;
    PlatformServices services;
    services.engine = &engine;
    services.localePreference = &localePreference;
    if (show(&failure, &services) != 0)
        return kExitFailure;
    application.exec();
    return kExitFailure;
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
#ifndef _WIN32
    // Everything the program creates (the data folder, books, tracks, stores, pictures, its
    // settings) is the user's alone: no permission for the group or others.
    umask(S_IRWXG | S_IRWXO);
#endif
#ifdef __GLIBC__
    // The start allocates some tens of megabytes in many small steps; growing the heap by 16 MB
    // at a time instead spares most of the kernel calls (about 10 ms before the first frame).
    // Reserve that is never touched costs no memory.
    mallopt(M_TOP_PAD, 16 * 1024 * 1024);
#endif
#ifdef _WIN32
    // Console, COM and the single-instance event, before Qt starts.
    Win32Host host(instanceKey().toStdWString());
#endif
    QGuiApplication::setOrganizationName(QStringLiteral("Varaqon"));
    QGuiApplication::setOrganizationDomain(QStringLiteral("varaqon.uz"));
    QGuiApplication::setApplicationName(QStringLiteral("Varaqon eBook"));
    QGuiApplication::setApplicationVersion(QStringLiteral(EBOOK_VERSION_TEXT));
    QGuiApplication application(argc, argv);

#ifdef _WIN32
    if (const std::optional<StartFailure> failure = instanceFailure(host))
        return showStartFailure(application, *failure);
#else
    // Held until the process ends.
    SingleInstanceGuard guard(instanceKey());
    if (const std::optional<StartFailure> failure = instanceFailure(guard))
        return showStartFailure(application, *failure);
#endif

    auto appMain = applicationEntry<AppMainFunction>(kAppMainSymbol);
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
