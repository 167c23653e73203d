// Starts the way ebook.exe starts on Windows (console, COM, single-instance guard, a hidden
// window with icon 101 that follows the title bar colour), then reports "ready" on standard
// output and waits until standard input closes.
//
// win32_host_probe.exe INSTANCE-NAME: exits 1 when another instance holds INSTANCE-NAME,
// else 0 once standard input is closed.

#include <windows.h>

#include <shellapi.h>

#include <string>

#include "Win32Host.h"
#include "Win32TitleBar.h"

namespace {

std::wstring instanceNameFromCommandLine() {
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::wstring name = count > 1 ? arguments[1] : L"uz.varaqon.ebook.probe";
    LocalFree(arguments);
    return name;
}

HWND createHiddenWindow(HINSTANCE instance) {
    WNDCLASSW windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(101));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = L"VaraqonEBookProbe";
    RegisterClassW(&windowClass);
    return CreateWindowExW(0, windowClass.lpszClassName, L"Varaqon eBook", WS_OVERLAPPEDWINDOW, 10,
                           10, 1280, 720, nullptr, nullptr, instance, nullptr);
}

void say(const char* text) {
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text, static_cast<DWORD>(lstrlenA(text)), &written,
              nullptr);
}

void waitForEndOfInput() {
    char buffer[64];
    DWORD read = 0;
    while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), buffer, sizeof buffer, &read, nullptr) &&
           read > 0) {
    }
}

}  // namespace

int main() {
    Win32Host host(instanceNameFromCommandLine());
    if (!host.isOnlyInstance())
        return Win32Host::kAnotherInstanceExitCode;
    HWND window = createHiddenWindow(GetModuleHandleW(nullptr));
    if (window != nullptr)
        Win32TitleBar::follow(window);
    say("ready\n");
    waitForEndOfInput();
    if (window != nullptr)
        DestroyWindow(window);
    return 0;
}
