#include "Win32Host.h"

#include "Win32Console.h"

// In this order: the console first, so that everything after can report; COM before any
// window; the guard as the first step of creating the window.
Win32Host::Win32Host(const std::wstring& instanceName)
    : console_(Win32Console::attach()), com_(), instance_(instanceName) {}
