/*
 * Joins the parent's console, or opens one under a debugger, then points the C output streams
 * there; on joining, output already sent to a file or pipe is kept.
 */
#include "Win32Console.h"

#include <windows.h>

#include <cstdio>

namespace Win32Console {
namespace {

// CONOUT$ means the attached console, so attaching must come first. Without buffering, text shows
// at once.
void redirectStandardStreams() {
    FILE* unused = nullptr;
    if (freopen_s(&unused, "CONOUT$", "w", stdout) == 0)
        std::setvbuf(stdout, nullptr, _IONBF, 0);
    if (freopen_s(&unused, "CONOUT$", "w", stderr) == 0)
        std::setvbuf(stderr, nullptr, _IONBF, 0);
}

// Output that already goes to a file or a pipe is left there.
bool hasRedirectedOutput() {
    const DWORD type = GetFileType(GetStdHandle(STD_OUTPUT_HANDLE));
    return type == FILE_TYPE_DISK || type == FILE_TYPE_PIPE;
}

}  // namespace

bool attach() {
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        if (!hasRedirectedOutput())
            redirectStandardStreams();
        return true;
    }
    if (IsDebuggerPresent() && AllocConsole()) {
        redirectStandardStreams();
        return true;
    }
    return false;
}

}  // namespace Win32Console
