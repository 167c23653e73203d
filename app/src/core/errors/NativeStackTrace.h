#pragma once

#include <string>
#include <vector>

// The call stack of the calling thread, one text per frame, innermost first. Plain C++ with
// the platform's own facilities (glibc's backtrace, Windows' stack walk), so that it builds
// wherever the program does; a platform without either gives an empty list.
namespace NativeStackTrace {

// At most `maxFrames` frames, leaving out the innermost `skipFrames` (this function's own
// frame is never included). Function names are demangled where the platform names them.
std::vector<std::string> capture(int skipFrames = 0, int maxFrames = 32);

}  // namespace NativeStackTrace
