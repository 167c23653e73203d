#include "services/DeviceInfoService.h"

#include "platform/DeviceInfo.h"
#include "utils/AppFormatter.h"

namespace {

// The memory is counted in decimal megabytes and shown in binary units, so 16384 MB reads
// as 15.26GB.
constexpr qint64 kBytesPerMegabyte = 1000000;

}  // namespace

DeviceInfoService& DeviceInfoService::instance() {
    static DeviceInfoService* service = new DeviceInfoService();
    return *service;
}

void DeviceInfoService::init() {
    if (info_ == nullptr)
        return;
    deviceText_ = info_->computerName() + QStringLiteral(" | ") +
                  AppFormatter::formatBytes(info_->memoryMegabytes() * kBytesPerMegabyte);
}

QString DeviceInfoService::versionText() const {
    return info_ != nullptr ? info_->versionText() : QString();
}
