/*
 * Answers from two sources: the computer name and the memory are queried from the system at each
 * call, while the version text and product name are fixed at construction.
 */
#pragma once

#include "platform/DeviceInfo.h"

class QtDeviceInfo : public DeviceInfo {
public:
    QtDeviceInfo(QString versionText, QString productName)
        : versionText_(std::move(versionText)), productName_(std::move(productName)) {}

    QString computerName() const override;
    qint64 memoryMegabytes() const override;
    QString versionText() const override { return versionText_; }
    QString productName() const override { return productName_; }

private:
    QString versionText_;
    QString productName_;
};
