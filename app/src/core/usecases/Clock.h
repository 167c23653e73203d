#pragma once

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <chrono>

#include "core/usecases/Sleepers.h"

// Time, injected so that tests can replace it with a virtual clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // Completes with true after the given time has passed, or with false when the clock stops
    // first (the program ends, a test's clock goes away). After false the caller must return
    // without touching anything outside its own frame: what it belongs to may be gone.
    // Take the result into a variable before testing it: GCC 12 miscompiles a suspending task
    // awaited inside an if condition (the awaiting coroutine is resumed through a dead handle).
    virtual QCoro::Task<bool> sleep(std::chrono::milliseconds duration) = 0;
};

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    QCoro::Task<bool> sleep(std::chrono::milliseconds duration) override;

    // Ends every pending sleep with false, and every later one at once. The program calls it as
    // it quits; the tests when they are done.
    void stop() { sleepers_.stop(); }

    static SystemClock& instance();

private:
    Sleepers sleepers_;
};
