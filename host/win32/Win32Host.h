#pragma once

#include <string>

#include "Win32ComApartment.h"
#include "Win32SingleInstance.h"

// The Windows side of the program's start, before any window exists: console output for a
// start from a console, COM for the UI thread, and the single-instance guard. When it is not
// the only instance, the host says so in a window and ends with exit code 1.
class Win32Host {
public:
    static constexpr int kAnotherInstanceExitCode = 1;

    explicit Win32Host(const std::wstring& instanceName);

    bool isOnlyInstance() const { return instance_.acquired(); }
    // Why the single-instance guard could not be set up; empty when another instance runs.
    const std::wstring& instanceFailure() const { return instance_.failure(); }
    bool hasConsole() const { return console_; }
    bool comInitialized() const { return com_.initialized(); }

private:
    bool console_;
    Win32ComApartment com_;
    Win32SingleInstance instance_;
};
