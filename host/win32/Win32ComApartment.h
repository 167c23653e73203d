#pragma once

// COM for the calling thread, apartment-threaded, for the life of the object (the system's
// file dialogs, shell links and media services need it on the UI thread).
class Win32ComApartment {
public:
    Win32ComApartment();
    ~Win32ComApartment();
    Win32ComApartment(const Win32ComApartment&) = delete;
    Win32ComApartment& operator=(const Win32ComApartment&) = delete;

    // False when the thread was in a multithreaded apartment already.
    bool initialized() const { return initialized_; }

private:
    bool initialized_ = false;
};
