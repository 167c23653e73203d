#include "Win32ComApartment.h"

#include <objbase.h>

Win32ComApartment::Win32ComApartment() {
    // S_FALSE (initialised before on this thread) also needs its matching uninitialise.
    initialized_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
}

Win32ComApartment::~Win32ComApartment() {
    if (initialized_)
        CoUninitialize();
}
