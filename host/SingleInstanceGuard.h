#pragma once

#include <QString>

// Refuses a second instance of the program on Linux and other POSIX systems (Windows uses the
// named event of win32/Win32SingleInstance). The guard is held as long as the process lives
// and released by the operating system when it ends, also after a crash.
class SingleInstanceGuard {
public:
    // The program's fixed application identifier.
    static inline const QString kApplicationId = QStringLiteral("uz.varaqon.ebook");

    explicit SingleInstanceGuard(const QString& key);
    ~SingleInstanceGuard();
    SingleInstanceGuard(const SingleInstanceGuard&) = delete;
    SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

    // True when this process is the only instance.
    bool acquired() const { return acquired_; }

private:
    bool acquired_ = false;
    int fd_ = -1;
};
