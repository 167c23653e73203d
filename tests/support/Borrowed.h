#pragma once

#include <memory>

// A shared pointer to an object the test owns, for registries and APIs that take shared
// ownership: it never deletes the object.
template <typename T>
std::shared_ptr<T> borrowed(T* instance) {
    return std::shared_ptr<T>(instance, [](T*) {});
}
