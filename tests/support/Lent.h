#pragma once

#include <memory>

// A shared pointer to an object the test owns, for APIs that take shared ownership.
template <typename T>
std::shared_ptr<T> lent(T& object) {
    return std::shared_ptr<T>(&object, [](T*) {});
}
