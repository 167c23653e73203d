#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>

// Maps a type to its single instance. Lazy entries are built on their first request; instances
// registered ready-made are handed out as they are. Entries live as long as the registry.
class ServiceLocator {
public:
    template <typename T>
    void registerLazy(std::function<std::shared_ptr<T>()> factory) {
        entries_[typeid(T)] =
            Entry{[f = std::move(factory)] { return std::shared_ptr<void>(f()); }, nullptr};
    }

    template <typename T>
    void registerInstance(std::shared_ptr<T> instance) {
        entries_[typeid(T)] = Entry{nullptr, std::shared_ptr<void>(std::move(instance))};
    }

    // Registers and builds at once ("eager" entries).
    template <typename T>
    T& registerEager(std::function<std::shared_ptr<T>()> factory) {
        registerInstance<T>(factory());
        return get<T>();
    }

    // Forgets an entry (tests that lend their own objects to the process-wide registry).
    template <typename T>
    void unregister() {
        entries_.erase(typeid(T));
    }

    template <typename T>
    T& get() {
        auto it = entries_.find(typeid(T));
        if (it == entries_.end()) {
            throw std::logic_error(std::string("service not registered: ") + typeid(T).name());
        }
        Entry& entry = it->second;
        if (!entry.instance)
            entry.instance = entry.factory();
        return *static_cast<T*>(entry.instance.get());
    }

    template <typename T>
    std::shared_ptr<T> share() {
        get<T>();
        return std::static_pointer_cast<T>(entries_.at(typeid(T)).instance);
    }

    template <typename T>
    bool isRegistered() const {
        return entries_.count(typeid(T)) > 0;
    }

    template <typename T>
    bool isBuilt() const {
        auto it = entries_.find(typeid(T));
        return it != entries_.end() && it->second.instance != nullptr;
    }

    // The process-wide registry filled by setUpLocator().
    static ServiceLocator& global();

private:
    struct Entry {
        std::function<std::shared_ptr<void>()> factory;
        std::shared_ptr<void> instance;
    };
    std::unordered_map<std::type_index, Entry> entries_;
};

inline ServiceLocator& locator() {
    return ServiceLocator::global();
}
