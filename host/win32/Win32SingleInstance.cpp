#include "Win32SingleInstance.h"

#include <windows.h>

Win32SingleInstance::Win32SingleInstance(const std::wstring& name) {
    HANDLE event = CreateEventW(nullptr, FALSE, FALSE, name.c_str());
    if (event == nullptr)
        return;
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(event);
        return;
    }
    event_ = event;
}

Win32SingleInstance::~Win32SingleInstance() {
    if (event_ != nullptr)
        CloseHandle(static_cast<HANDLE>(event_));
}
