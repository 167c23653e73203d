#include "core/data/Locator.h"

#include <memory>

#include "core/data/ServiceLocator.h"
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
    if (platform.audioPlayback) {
        registry.registerLazy<AudioPlaybackService>(
            [audio = platform.audioPlayback] { return unowned(audio); });
    }
    if (platform.connectivityWatcher) {
        registry.registerInstance<ConnectivityWatcher>(unowned(platform.connectivityWatcher));
    }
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
