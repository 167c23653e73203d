/*
 * Reads the host name through Qt and the installed memory from the operating system, with 0
 * megabytes standing for a size that could not be read.
 */
#include "platform/qt/QtDeviceInfo.h"

#include <QSysInfo>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

QString QtDeviceInfo::computerName() const {
    return QSysInfo::machineHostName();
}

qint64 QtDeviceInfo::memoryMegabytes() const {
#ifdef _WIN32
    ULONGLONG kilobytes = 0;
    if (!GetPhysicallyInstalledSystemMemory(&kilobytes))
        return 0;
    return static_cast<qint64>(kilobytes / 1024);
#else
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0)
        return 0;
    // Widened to 64 bits before multiplying, since a 32-bit long would overflow: 4194304 pages of
    // 4096 bytes give 16384.
    return static_cast<qint64>(pages) * pageSize / (1024 * 1024);
#endif
}
