#pragma once

#include <QStringList>

class QQmlEngine;
class QQuickWindow;
class AudioPlaybackService;
class WindowFrameKit;
class ConnectivityWatcher;
class CredentialStore;
class UrlLauncher;
class DeviceInfo;
class LocalePreference;
class UuidGenerator;

// What the host hands to the application's main routine. The host owns every object here
// and keeps them alive until the process ends.
struct PlatformServices {
    QQmlEngine* engine = nullptr;
    QQuickWindow* window = nullptr;
    // Registered in this order by the host.
    AudioPlaybackService* audioPlayback = nullptr;
    WindowFrameKit* windowFrameKit = nullptr;
    ConnectivityWatcher* connectivityWatcher = nullptr;
    CredentialStore* credentialStore = nullptr;
    UrlLauncher* urlLauncher = nullptr;
    // Further services of the platform.
    DeviceInfo* deviceInfo = nullptr;
    LocalePreference* localePreference = nullptr;
    UuidGenerator* uuidGenerator = nullptr;
};

// The application's main routine, exported by libapp. Runs the start-up sequence on the
// event loop of the already created application object; returns non-zero when it cannot
// even begin. A later failure of the sequence ends the event loop with exit code 1.
using AppMainFunction = int (*)(int argc, char** argv, PlatformServices* services);
inline constexpr const char* kAppMainSymbol = "ebook_app_main";
