/*
 * Creates the named event and keeps one of three outcomes: a handle for a new name, nothing when
 * the name existed, or a failure text when creation failed.
 */
#include "Win32SingleInstance.h"

#include <windows.h>

#include <cwctype>

namespace {

// The system's text for an error code, starting in lower case to read as part of a sentence.
std::wstring systemText(DWORD code) {
    wchar_t* text = nullptr;
    FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    // An unknown code leaves text null, so 5 would read "error 5"; LocalFree accepts null.
    std::wstring result = text != nullptr ? text : L"error " + std::to_wstring(code);
    LocalFree(text);
    while (!result.empty() && (result.back() == L'\n' || result.back() == L'\r' ||
                               result.back() == L' ' || result.back() == L'.'))
        result.pop_back();
    if (!result.empty())
        result[0] = static_cast<wchar_t>(towlower(result[0]));
    return result;
}

}  // namespace

Win32SingleInstance::Win32SingleInstance(const std::wstring& name) {
    HANDLE event = CreateEventW(nullptr, FALSE, FALSE, name.c_str());
    if (event == nullptr) {
        failure_ = L"cannot open the instance lock " + name + L": " + systemText(GetLastError());
        return;
    }
    // Creation also succeeds for an existing name; only the last error tells, so it is read before
    // another call can change it. The extra handle would keep the event alive.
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
