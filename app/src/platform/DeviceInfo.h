#pragma once

#include <QString>

// Facts about the computer and the program itself.
class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;
    virtual QString computerName() const = 0;
    virtual qint64 memoryMegabytes() const = 0;
    // The program's version text, "2.0.3+3".
    virtual QString versionText() const = 0;
    virtual QString productName() const = 0;
};
