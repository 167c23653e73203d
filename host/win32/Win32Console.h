#pragma once

// Console output of a GUI program: started from a console, the program writes to it; started
// without one under a debugger, it gets a console of its own.
namespace Win32Console {

// Attaches to the parent process's console, or opens a new one when there is none and a
// debugger is attached; standard output and standard error then go to it. True when the
// program has a console afterwards.
bool attach();

}  // namespace Win32Console
