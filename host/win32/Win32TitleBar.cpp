/*
 * Turns the user's theme choice into a window attribute, at once and again from a window subclass
 * that watches for colour messages. The setter function travels as the subclass's reference data,
 * so each window keeps its own.
 */
#include "Win32TitleBar.h"

#include <commctrl.h>

#include <cwchar>

namespace {

constexpr UINT_PTR kSubclassId = 0x7E800;  // any id unique to this subclass

LRESULT CALLBACK followColours(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                               DWORD_PTR data) {
    if (Win32TitleBar::isColourChange(message, lParam))
        Win32TitleBar::apply(window, reinterpret_cast<Win32TitleBar::SetAttribute>(data));
    // The last message a window receives; the subclass has to be gone before the window is.
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(window, &followColours, id);
    return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace

std::optional<bool> Win32TitleBar::darkModeWanted() {
    DWORD value = 0;
    DWORD size = sizeof value;
    // The type filter makes a value that is not a DWORD fail, so it counts as unreadable.
    if (RegGetValueW(HKEY_CURRENT_USER, kPersonalizeKey, kLightThemeValue, RRF_RT_REG_DWORD,
                     nullptr, &value, &size) != ERROR_SUCCESS)
        return std::nullopt;
    return value == 0;
}

bool Win32TitleBar::apply(HWND window, SetAttribute set) {
    const std::optional<bool> dark = darkModeWanted();
    if (!dark || set == nullptr)
        return false;
    // The attribute is a four-byte BOOL; a one-byte bool would have the wrong size.
    const BOOL on = *dark ? TRUE : FALSE;
    return SUCCEEDED(set(window, kDarkModeAttribute, &on, sizeof on));
}

bool Win32TitleBar::follow(HWND window, SetAttribute set) {
    // The result is ignored, so a choice that cannot be read now is still followed later.
    apply(window, set);
    return SetWindowSubclass(window, &followColours, kSubclassId,
                             reinterpret_cast<DWORD_PTR>(set)) != FALSE;
}

Win32TitleBar::SetAttribute Win32TitleBar::systemSetter() {
    // Loaded once and kept: the function lives as long as the process.
    static const SetAttribute setter = [] {
        HMODULE dwm = LoadLibraryExW(L"dwmapi.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        if (dwm == nullptr)
            return SetAttribute{nullptr};
        return reinterpret_cast<SetAttribute>(
            reinterpret_cast<void*>(GetProcAddress(dwm, "DwmSetWindowAttribute")));
    }();
    return setter;
}

bool Win32TitleBar::isColourChange(UINT message, LPARAM lParam) {
    if (message == WM_DWMCOLORIZATIONCOLORCHANGED)
        return true;
    // Switching between light and dark apps sends this setting change.
    const auto* area = reinterpret_cast<const wchar_t*>(lParam);
    // The message is tested first because lParam is a string pointer only for WM_SETTINGCHANGE,
    // where it may also be null.
    return message == WM_SETTINGCHANGE && area != nullptr &&
           std::wcscmp(area, L"ImmersiveColorSet") == 0;
}
