#include "core/data/Locator.h"

#include <memory>

#include "core/data/ApiService.h"
#include "core/data/ServiceLocator.h"
#include "features/auth/data/AuthDataSource.h"
#include "features/auth/data/AuthRepositoryImpl.h"
#include "features/common/data/NetworkDataSource.h"
#include "features/common/data/NetworkRepositoryImpl.h"
#include "features/common/data/TgLogDataSource.h"
#include "platform/AudioPlaybackService.h"
#include "platform/ConnectivityWatcher.h"
#include "platform/DeviceInfo.h"
#include "platform/PlatformServices.h"
#include "platform/UrlLauncher.h"
#include "platform/UuidGenerator.h"
#include "platform/WindowFrameKit.h"
#include "utils/FileService.h"

namespace {

// Platform services and process-wide singletons are owned elsewhere; the registry only
// hands them out.
template <typename T>
std::shared_ptr<T> unowned(T* instance) {
    return std::shared_ptr<T>(instance, [](T*) {});
}

}  // namespace

void setUpLocator(ServiceLocator& registry, const PlatformServices& platform) {
    registry.registerLazy<FileService>([] { return unowned(&FileService::instance()); });
    registry.registerLazy<ApiService>([] { return std::make_shared<ApiService>(); });
    if (platform.audioPlayback) {
        registry.registerLazy<AudioPlaybackService>(
            [audio = platform.audioPlayback] { return unowned(audio); });
    }
    registry.registerLazy<AuthDataSource>(
        [&registry] { return std::make_shared<AuthDataSource>(registry.get<ApiService>()); });
    registry.registerLazy<AuthRepositoryImpl>([&registry] {
        return std::make_shared<AuthRepositoryImpl>(registry.get<AuthDataSource>());
    });
    if (platform.connectivityWatcher) {
        registry.registerInstance<ConnectivityWatcher>(unowned(platform.connectivityWatcher));
    }
    registry.registerEager<NetworkDataSource>(
        [&registry] { return std::make_shared<NetworkDataSource>(registry.get<ApiService>()); });
    registry.registerEager<NetworkRepositoryImpl>([&registry] {
        return std::make_shared<NetworkRepositoryImpl>(registry.get<NetworkDataSource>());
    });
    registry.registerEager<TgLogDataSource>(
        [&registry] { return std::make_shared<TgLogDataSource>(registry.get<ApiService>()); });
    if (platform.urlLauncher)
        registry.registerInstance<UrlLauncher>(unowned(platform.urlLauncher));
    if (platform.uuidGenerator) {
        registry.registerInstance<UuidGenerator>(unowned(platform.uuidGenerator));
    }
    if (platform.deviceInfo)
        registry.registerInstance<DeviceInfo>(unowned(platform.deviceInfo));
    if (platform.windowFrameKit) {
        registry.registerInstance<WindowFrameKit>(unowned(platform.windowFrameKit));
    }
}
