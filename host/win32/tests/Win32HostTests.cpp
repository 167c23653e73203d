// Tests of the host's Windows layer, run under wine: the single-instance guard across
// processes, the title bar colour from the registry and its change, the version and icon
// resources, COM, and the application library's stack walk on Windows.
//
// A small self-contained runner (no test framework is built for Windows here); it ends with
// "N passed, N failed" and a non-zero exit code when anything failed.

#include <windows.h>

#include <objbase.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Win32ComApartment.h"
#include "Win32TitleBar.h"
#include "core/errors/NativeStackTrace.h"

namespace {

// Grows with each failed CHECK. The loop in main compares it before and after a test, so a test
// with three failed checks still counts as one failed test.
int failures = 0;

// Records the failure and carries on, unlike an assertion that leaves the test. Code that cannot
// run after a failed check needs its own guard, as with the null window and the zero size below.
#define CHECK(condition)                                                                \
    do {                                                                                \
        if (!(condition)) {                                                             \
            std::printf("  %s:%d: CHECK(%s) failed\n", __FILE__, __LINE__, #condition); \
            ++failures;                                                                 \
        }                                                                               \
    } while (false)

std::wstring folderOfThisProgram() {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    // Keeps the trailing separator, so C:\out\tests.exe gives C:\out\. With no separator, npos + 1
    // wraps to 0 and the folder is empty.
    return folder.substr(0, folder.find_last_of(L"\\/") + 1);
}

std::wstring probePath() {
    // The probe has to be in the same folder as this test program.
    return folderOfThisProgram() + L"win32_host_probe.exe";
}

// A started probe with a pipe to its standard input and one from its standard output.
class Probe {
public:
    // Creates both pipes inheritable, then takes inheritance away from the two ends kept here, so
    // the probe receives only its own ends.
    explicit Probe(const std::wstring& instanceName) {
        SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        HANDLE childInput = nullptr;
        HANDLE childOutput = nullptr;
        CreatePipe(&childInput, &input_, &inherit, 0);
        CreatePipe(&output_, &childOutput, &inherit, 0);
        // If the probe inherited the writing end of its own input, closing it here would not end
        // that input, and the probe would wait on.
        SetHandleInformation(input_, HANDLE_FLAG_INHERIT, 0);
        SetHandleInformation(output_, HANDLE_FLAG_INHERIT, 0);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = childInput;
        startup.hStdOutput = childOutput;
        // Errors share the output pipe, so an error line written before "ready" would be what
        // firstLine returns.
        startup.hStdError = childOutput;
        // CreateProcessW may write into the command line, hence a buffer that can be changed. The
        // path is quoted because it may hold spaces; the instance name is not, so it must have
        // none.
        std::wstring commandLine = L"\"" + probePath() + L"\" " + instanceName;
        started_ = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                  nullptr, &startup, &process_) != FALSE;
        // As long as this process held the writing end of the output, firstLine would never see
        // the end of a probe that exits silently.
        CloseHandle(childInput);
        CloseHandle(childOutput);
    }
    ~Probe() {
        // Ending the input comes first, since that is what lets the probe finish; waiting before
        // it would use up the ten seconds and end in TerminateProcess.
        closeInput();
        if (started_) {
            if (WaitForSingleObject(process_.hProcess, 10000) == WAIT_TIMEOUT)
                TerminateProcess(process_.hProcess, 99);
            CloseHandle(process_.hProcess);
            CloseHandle(process_.hThread);
        }
        CloseHandle(output_);
    }

    bool started() const { return started_; }

    // The first line the probe writes ("ready"), or "" when it ends without one.
    std::string firstLine() {
        std::string line;
        char c = 0;
        DWORD read = 0;
        // Reads one byte at a time, so nothing after the newline is taken from the pipe. A broken
        // pipe makes ReadFile fail and ends the loop.
        while (ReadFile(output_, &c, 1, &read, nullptr) && read == 1 && c != '\n')
            line += c;
        return line;
    }

    void closeInput() {
        // The handle is set to null once closed, so the destructor can call this again after a
        // test has done so.
        if (input_ != nullptr) {
            CloseHandle(input_);
            input_ = nullptr;
        }
    }

    // The exit code, or nothing when the probe is still running after `timeoutMs`.
    std::optional<DWORD> exitCode(DWORD timeoutMs = 20000) {
        // A probe that never started also gives nothing, which equals no expected code, so the
        // CHECK in the test fails.
        if (!started_ || WaitForSingleObject(process_.hProcess, timeoutMs) != WAIT_OBJECT_0)
            return std::nullopt;
        DWORD code = 0;
        GetExitCodeProcess(process_.hProcess, &code);
        return code;
    }

private:
    bool started_ = false;
    PROCESS_INFORMATION process_{};
    HANDLE input_ = nullptr;
    HANDLE output_ = nullptr;
};

void secondStartExitsWithOne() {
    // The process id keeps test runs that overlap from sharing an event.
    const std::wstring name = L"uz.varaqon.ebook.test." + std::to_wstring(GetCurrentProcessId());
    Probe first(name);
    CHECK(first.started());
    // Reading "ready" also orders the steps: the probe writes it after taking the guard, so the
    // second start is sure to find the event.
    CHECK(first.firstLine() == "ready");

    Probe second(name);
    CHECK(second.started());
    CHECK(second.exitCode() == std::optional<DWORD>(1));

    first.closeInput();
    CHECK(first.exitCode() == std::optional<DWORD>(0));

    // The guard ends with the process that held it.
    Probe third(name);
    CHECK(third.firstLine() == "ready");
    third.closeInput();
    CHECK(third.exitCode() == std::optional<DWORD>(0));
}

// Sets or (with nothing) deletes the user's "AppsUseLightTheme".
void setLightTheme(std::optional<DWORD> value) {
    HKEY key = nullptr;
    // Creates the key where it is missing, as it may be in a fresh user profile, or opens the
    // existing one.
    RegCreateKeyExW(HKEY_CURRENT_USER, Win32TitleBar::kPersonalizeKey, 0, nullptr, 0, KEY_SET_VALUE,
                    nullptr, &key, nullptr);
    if (value) {
        RegSetValueExW(key, Win32TitleBar::kLightThemeValue, 0, REG_DWORD,
                       reinterpret_cast<const BYTE*>(&*value), sizeof(DWORD));
    } else {
        // Deleting a value that is not there fails without harm, so the result is not looked at.
        RegDeleteValueW(key, Win32TitleBar::kLightThemeValue);
    }
    RegCloseKey(key);
}

// What the title bar code set: (attribute, value) per call.
std::vector<std::pair<DWORD, BOOL>> attributeCalls;

// Has the shape of DwmSetWindowAttribute and ignores the window, so tests may pass a null one. A
// value of the wrong size is recorded as -1, which is neither TRUE nor FALSE, so the comparison
// fails.
HRESULT WINAPI recordAttribute(HWND, DWORD attribute, LPCVOID value, DWORD size) {
    attributeCalls.emplace_back(attribute,
                                size == sizeof(BOOL) ? *static_cast<const BOOL*>(value) : -1);
    return S_OK;
}

void titleBarFollowsTheRegistryChoice() {
    struct Case {
        std::optional<DWORD> appsUseLightTheme;
        std::optional<bool> dark;
    };
    // The registry number is inverted: 0 means dark, 1 means light, and a deleted value means no
    // answer, for which apply must return false.
    for (const Case& c : {Case{0, true}, Case{1, false}, Case{std::nullopt, std::nullopt}}) {
        setLightTheme(c.appsUseLightTheme);
        CHECK(Win32TitleBar::darkModeWanted() == c.dark);
        attributeCalls.clear();
        CHECK(Win32TitleBar::apply(nullptr, &recordAttribute) == c.dark.has_value());
        if (c.dark) {
            CHECK(attributeCalls.size() == 1);
            // The size is tested again because CHECK does not stop the test, and reading element 0
            // of an empty vector is undefined.
            CHECK(attributeCalls.size() == 1 && attributeCalls[0].first == 20 &&
                  attributeCalls[0].second == (*c.dark ? TRUE : FALSE));
        } else {
            CHECK(attributeCalls.empty());  // nothing changes when it cannot be read
        }
    }
}

void titleBarIsAppliedAgainWhenTheColoursChange() {
    // STATIC is a class the system registers itself, so none has to be registered here. The window
    // is never shown.
    HWND window = CreateWindowExW(0, L"STATIC", L"title bar test", WS_OVERLAPPEDWINDOW, 0, 0, 100,
                                  100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    CHECK(window != nullptr);
    if (window == nullptr)
        return;
    setLightTheme(0);
    attributeCalls.clear();
    CHECK(Win32TitleBar::follow(window, &recordAttribute));
    // The first call comes from follow itself, before any message.
    CHECK(attributeCalls.size() == 1 && attributeCalls.back().second == TRUE);

    setLightTheme(1);  // the user switches to light apps
    // For a window of the same thread SendMessageW runs the window procedure before it returns, so
    // the new call is recorded by the next line without a message loop.
    SendMessageW(window, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"ImmersiveColorSet"));
    CHECK(attributeCalls.size() == 2 && attributeCalls.back().second == FALSE);

    // The registry is changed before the unrelated message, so the choice read by the next call is
    // dark again and the last check sees TRUE.
    setLightTheme(0);
    SendMessageW(window, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"Environment"));
    CHECK(attributeCalls.size() == 2);  // another setting: nothing
    SendMessageW(window, WM_DWMCOLORIZATIONCOLORCHANGED, 0, 0);
    CHECK(attributeCalls.size() == 3 && attributeCalls.back().second == TRUE);
    // Destroying the window sends WM_NCDESTROY, on which the subclass removes itself.
    DestroyWindow(window);
}

std::wstring versionString(const void* info, const wchar_t* name) {
    void* value = nullptr;
    UINT length = 0;
    // The middle part is the string table's language and code page in hex; a table under another
    // pair is not found and the result is empty.
    const std::wstring path = std::wstring(L"\\StringFileInfo\\040904e4\\") + name;
    if (!VerQueryValueW(info, path.c_str(), &value, &length) || length == 0)
        return {};
    return std::wstring(static_cast<const wchar_t*>(value), length - 1);
}

void versionAndIconResourcesAreReadable() {
    const std::wstring program = probePath();
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(program.c_str(), &handle);
    CHECK(size > 0);
    if (size == 0)
        return;
    const auto block = std::make_unique<BYTE[]>(size);
    // Points into the block, as do the values VerQueryValueW returns, so the block must outlive
    // them.
    const void* info = block.get();
    CHECK(GetFileVersionInfoW(program.c_str(), 0, size, block.get()));
    CHECK(versionString(info, L"ProductName") == L"VaraqonEBook");
    CHECK(versionString(info, L"OriginalFilename") == L"VaraqonEBook.exe");
    CHECK(versionString(info, L"FileVersion") == L"2.0.3.3");
    CHECK(versionString(info, L"ProductVersion") == L"2.0.3+3");
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    CHECK(VerQueryValueW(info, L"\\", reinterpret_cast<void**>(&fixed), &length));
    // MAKELONG takes the low word first: (0, 2) is 0x00020000 for 2.0, and (3, 3) is 0x00030003
    // for 3.3, together 2.0.3.3.
    CHECK(fixed != nullptr && fixed->dwFileVersionMS == MAKELONG(0, 2) &&
          fixed->dwFileVersionLS == MAKELONG(3, 3));

    // Mapped as data only: resources can be found, but none of the probe's code runs.
    HMODULE module = LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    CHECK(module != nullptr);
    // The same icon id that the probe loads for its window class.
    CHECK(FindResourceW(module, MAKEINTRESOURCEW(101), RT_GROUP_ICON) != nullptr);
    FreeLibrary(module);
}

void comIsApartmentThreaded() {
    Win32ComApartment com;
    CHECK(com.initialized());
    // The thread is in a single-threaded apartment: joining the multithreaded one is refused.
    const HRESULT again = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    CHECK(again == RPC_E_CHANGED_MODE);
    // Only a join that succeeded needs its own uninitialise; the expected refusal needs none.
    if (SUCCEEDED(again))
        CoUninitialize();
}

void stackTraceNamesThisProgram() {
    const std::vector<std::string> frames = NativeStackTrace::capture();
    CHECK(!frames.empty());
    // The innermost frame has to name this executable; the emptiness test keeps the index valid
    // when the CHECK above has failed.
    CHECK(!frames.empty() && frames[0].find("win32_host_tests.exe") != std::string::npos);
}

}  // namespace

int main() {
    const std::vector<std::pair<const char*, std::function<void()>>> tests{
        {"secondStartExitsWithOne", secondStartExitsWithOne},
        {"titleBarFollowsTheRegistryChoice", titleBarFollowsTheRegistryChoice},
        {"titleBarIsAppliedAgainWhenTheColoursChange", titleBarIsAppliedAgainWhenTheColoursChange},
        {"versionAndIconResourcesAreReadable", versionAndIconResourcesAreReadable},
        {"comIsApartmentThreaded", comIsApartmentThreaded},
        {"stackTraceNamesThisProgram", stackTraceNamesThisProgram},
    };
    // Unbuffered, so a test that brings the process down still leaves its name in the log.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    int passed = 0;
    int failed = 0;
    // All tests share one process, the registry and attributeCalls, so each one sets the state it
    // depends on before checking.
    for (const auto& [name, run] : tests) {
        std::printf("[ RUN      ] %s\n", name);
        const int before = failures;
        run();
        const bool ok = failures == before;
        std::printf("%s %s\n", ok ? "[  PASSED  ]" : "[  FAILED  ]", name);
        (ok ? passed : failed) += 1;
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    std::fflush(stdout);
    // The exit code is 1 for any number of failed tests; the count is only in the printed line.
    return failed == 0 ? 0 : 1;
}
