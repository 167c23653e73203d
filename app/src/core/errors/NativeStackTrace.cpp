/*
 * Walks the stack with whichever facility the preprocessor finds and turns raw addresses into
 * text. On Windows each address becomes a module name and an offset; with execinfo the symbol
 * lines of the C library are used, their names demangled by the helper. Without either, the list
 * stays empty.
 */
#include "core/errors/NativeStackTrace.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#if defined(_WIN32)
#include <windows.h>
#elif defined(__has_include)
#if __has_include(<execinfo.h>) && __has_include(<cxxabi.h>)
#include <cxxabi.h>
#include <execinfo.h>
#define EBOOK_HAS_EXECINFO 1
#endif
#endif

namespace NativeStackTrace {
namespace {

#ifdef EBOOK_HAS_EXECINFO
// "lib(mangled+0x12) [0x...]": the function name demangled where possible.
std::string demangledLine(const char* symbol) {
    std::string line(symbol);
    const std::size_t open = line.find('(');
    const std::size_t plus = open == std::string::npos ? open : line.find('+', open);
    // A frame without a name, such as "lib(+0x12)", has its "+" right after the bracket and is
    // returned as it is.
    if (open == std::string::npos || plus == std::string::npos || plus <= open + 1)
        return line;
    const std::string mangled = line.substr(open + 1, plus - open - 1);
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. A name that
    // is not a mangled C++ one gives a non-zero status, and the line stays unchanged.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
    if (status != 0 || !demangled)
        return line;
    return line.substr(0, open + 1) + demangled.get() + line.substr(plus);
}
#endif

}  // namespace

std::vector<std::string> capture(int skipFrames, int maxFrames) {
    std::vector<std::string> frames;
    if (maxFrames <= 0)
        return frames;
    // capture(1, 32) asks for 34 addresses; the loops start at index 2, so at most 32 remain.
    const int wanted = maxFrames + skipFrames + 1;  // + this function's own frame
    std::vector<void*> addresses(static_cast<std::size_t>(wanted));
#if defined(_WIN32)
    const int count =
        CaptureStackBackTrace(0, static_cast<DWORD>(wanted), addresses.data(), nullptr);
    // No symbol names without debug help: each frame is its module and offset.
    for (int i = skipFrames + 1; i < count; ++i) {
        HMODULE module = nullptr;
        char name[MAX_PATH] = "?";
        // UNCHANGED_REFCOUNT leaves the module's count alone, so no FreeLibrary is due. If the
        // lookup fails, module stays null and the line shows "?" with the full address.
        if (GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                   GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                               static_cast<LPCSTR>(addresses[i]), &module))
            GetModuleFileNameA(module, name, MAX_PATH);
        char line[MAX_PATH + 64];
        std::snprintf(line, sizeof line, "%s+0x%llx", name,
                      static_cast<unsigned long long>(reinterpret_cast<const char*>(addresses[i]) -
                                                      reinterpret_cast<const char*>(module)));
        frames.emplace_back(line);
    }
#elif defined(EBOOK_HAS_EXECINFO)
    const int count = backtrace(addresses.data(), wanted);
    // backtrace_symbols returns one malloc'ed block that holds the texts too: free the array only,
    // never the single strings.
    std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(addresses.data(), count),
                                                         &std::free);
    if (!symbols)
        return frames;
    for (int i = skipFrames + 1; i < count; ++i)
        frames.push_back(demangledLine(symbols.get()[i]));
#else
    (void)skipFrames;
#endif
    return frames;
}

}  // namespace NativeStackTrace
