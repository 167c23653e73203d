#pragma once

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QDeadlineTimer>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <variant>

// Runs the event loop until the condition holds or the timeout passes; returns the condition.
inline bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 10000) {
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Lets queued events (state machine events, posted calls) run.
inline void drainEvents(int rounds = 5) {
    for (int i = 0; i < rounds; ++i)
        QCoreApplication::processEvents();
}

// Runs a task to completion on the event loop and gives its result; an exception of the task
// is rethrown here (QCoro::waitFor would swallow it and never return).
template <typename T>
T await(QCoro::Task<T> task) {
    constexpr bool kVoid = std::is_void_v<T>;
    std::optional<std::conditional_t<kVoid, std::monostate, T>> result;
    std::exception_ptr error;
    bool done = false;
    auto runner = [&]() -> QCoro::Task<> {
        try {
            if constexpr (kVoid) {
                co_await std::move(task);
                result.emplace();
            } else {
                result.emplace(co_await std::move(task));
            }
        } catch (...) {
            error = std::current_exception();
        }
        done = true;
    };
    auto running = runner();
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    if (error)
        std::rethrow_exception(error);
    if constexpr (!kVoid)
        return std::move(*result);
}
