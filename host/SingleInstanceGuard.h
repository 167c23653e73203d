#pragma once

#include <QString>

// Refuses a second instance of the program on Linux and other POSIX systems (Windows uses the
// named event of win32/Win32SingleInstance). The guard is held as long as the process lives
// and released by the operating system when it ends, also after a crash.
class SingleInstanceGuard {
public:
    // The program's fixed application identifier.
    static inline const QString kApplicationId = QStringLiteral("uz.varaqon.ebook");

    enum class Outcome {
        acquired,        // this process is the only instance
        anotherRunning,  // another instance holds the guard
        failed,          // the guard could not be set up at all (see error())
    };

    explicit SingleInstanceGuard(const QString& key);
    ~SingleInstanceGuard();
    SingleInstanceGuard(const SingleInstanceGuard&) = delete;
    SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

    Outcome outcome() const { return outcome_; }
    // True when this process is the only instance.
    bool acquired() const { return outcome_ == Outcome::acquired; }
    // What failed, for Outcome::failed: "cannot open the instance lock <path>: <reason>".
    const QString& error() const { return error_; }

private:
    Outcome outcome_ = Outcome::failed;
    QString error_;
    int fd_ = -1;
};
