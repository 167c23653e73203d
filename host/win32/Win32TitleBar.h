#pragma once

#include <windows.h>

#include <optional>

// The title bar colour of a window follows the user's light or dark app theme: the registry
// number "AppsUseLightTheme" under the current user's
// Software\Microsoft\Windows\CurrentVersion\Themes\Personalize, 0 for dark. The desktop window
// manager's dark mode attribute (20) is set from it, and set again whenever the desktop colour
// settings change.
class Win32TitleBar {
public:
    // DwmSetWindowAttribute's shape; tests pass their own to see what is set.
    using SetAttribute = HRESULT(WINAPI*)(HWND, DWORD, LPCVOID, DWORD);

    static constexpr DWORD kDarkModeAttribute = 20;
    static constexpr const wchar_t* kPersonalizeKey =
        L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
    static constexpr const wchar_t* kLightThemeValue = L"AppsUseLightTheme";

    // True for a dark app theme, false for a light one, nothing when the value cannot be read.
    static std::optional<bool> darkModeWanted();

    // Sets the window's dark mode from the user's choice; changes nothing when the choice
    // cannot be read or the system has no such attribute. True when it was set.
    static bool apply(HWND window, SetAttribute set = systemSetter());

    // Applies the choice now and again on every change of the desktop colour settings, for
    // the life of the window. False when the window's messages cannot be watched.
    static bool follow(HWND window, SetAttribute set = systemSetter());

    // DwmSetWindowAttribute, looked up at run time (nullptr where the system lacks it).
    static SetAttribute systemSetter();

    // Whether a window message announces a change of the desktop colour settings.
    static bool isColourChange(UINT message, LPARAM lParam);
};
