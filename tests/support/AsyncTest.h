#pragma once

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QDeadlineTimer>
#include <QTimer>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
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

namespace async_test_detail {

template <typename T>
struct AwaitState {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> result;
    std::exception_ptr error;
    bool done = false;
};

// The state is shared with the coroutine frame, so a task that outlives a timed-out await
// never writes into a finished test's stack.
template <typename T>
QCoro::Task<> runToEnd(QCoro::Task<T> task, std::shared_ptr<AwaitState<T>> state) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            state->result.emplace();
        } else {
            state->result.emplace(co_await std::move(task));
        }
    } catch (...) {
        state->error = std::current_exception();
    }
    state->done = true;
}

}  // namespace async_test_detail

// What await() throws when a task does not finish in time; the test fails with it.
class AwaitTimeout : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs a task to completion on the event loop and gives its result; an exception of the task
// is rethrown here (QCoro::waitFor would swallow it and never return). A task that has not
// finished after timeoutMs throws AwaitTimeout, so a hang fails the test in seconds.
template <typename T>
T await(QCoro::Task<T> task, int timeoutMs = 20000) {
    auto state = std::make_shared<async_test_detail::AwaitState<T>>();
    auto running = async_test_detail::runToEnd(std::move(task), state);
    QDeadlineTimer deadline(timeoutMs);
    QTimer tick;  // wakes the waiting loop, so the deadline is seen without busy waiting
    tick.start(50);
    while (!state->done) {
        if (deadline.hasExpired())
            throw AwaitTimeout("the awaited task did not finish within " +
                               std::to_string(timeoutMs) + " ms");
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    if (state->error)
        std::rethrow_exception(state->error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*state->result);
}
