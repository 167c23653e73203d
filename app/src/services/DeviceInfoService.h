#pragma once

#include <QString>

class DeviceInfo;

// The computer's description used in error reports, read once at start:
// "<computer name> | <installed memory>", the memory formatted as bytes ("PC-1 | 15.26GB").
class DeviceInfoService {
public:
    explicit DeviceInfoService(const DeviceInfo* info = nullptr) : info_(info) {}

    // The process-wide instance the start-up sequence fills.
    static DeviceInfoService& instance();

    void setDeviceInfo(const DeviceInfo* info) { info_ = info; }
    // Reads the computer name and the installed memory; "" without a device-facts service.
    void init();

    const QString& deviceText() const { return deviceText_; }
    // The program's version text, asked anew each time.
    QString versionText() const;

private:
    const DeviceInfo* info_;
    QString deviceText_;
};
