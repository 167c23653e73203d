#pragma once

#include <string>

// Refuses a second instance of the program: a named Windows event (automatic reset, not set)
// that exists as long as a process holds it. The first process to create it is the instance;
// the event is released when that process ends, however it ends.
class Win32SingleInstance {
public:
    explicit Win32SingleInstance(const std::wstring& name);
    ~Win32SingleInstance();
    Win32SingleInstance(const Win32SingleInstance&) = delete;
    Win32SingleInstance& operator=(const Win32SingleInstance&) = delete;

    // False when another process holds the event, or it could not be created.
    bool acquired() const { return event_ != nullptr; }
    // Why the event could not be created ("cannot open the instance lock <name>: <reason>");
    // empty when it was created or another process holds it.
    const std::wstring& failure() const { return failure_; }

private:
    void* event_ = nullptr;
    std::wstring failure_;
};
