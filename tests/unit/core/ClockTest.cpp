/*
 * Checks how sleeps end on the real and on the virtual clock: with true when their time has
 * passed, with false when the clock stops or is destroyed first. Each test starts sleeps without
 * waiting for them and then looks at their shared outcomes, where an empty optional means still
 * sleeping.
 */
#include <gtest/gtest.h>

#include <QCoro/QCoroTask>
#include <chrono>
#include <memory>
#include <optional>

#include "AsyncTest.h"
#include "VirtualClock.h"
#include "core/usecases/Clock.h"

namespace clock_test {

namespace {

using namespace std::chrono_literals;
using Outcome = std::shared_ptr<std::optional<bool>>;

// Starts a sleep and records how it ended: true when its time passed, false when stopped.
Outcome startSleep(Clock& clock, std::chrono::milliseconds duration) {
    auto outcome = std::make_shared<std::optional<bool>>();
    // The lambda captures nothing, because it is a temporary that is gone while its coroutine
    // still sleeps. Parameters live in the coroutine's frame instead, and the shared pointer keeps
    // the outcome alive for both sides.
    [](Clock& clock, std::chrono::milliseconds duration, Outcome outcome) -> QCoro::Task<> {
        const bool elapsed = co_await clock.sleep(duration);
        *outcome = elapsed;
    }(clock, duration, outcome);
    return outcome;
}

}  // namespace

TEST(Clock, SystemClockSleepEndsWithTrueOnceItsTimeHasPassed) {
    SystemClock clock;
    const Outcome outcome = startSleep(clock, 20ms);
    EXPECT_FALSE(outcome->has_value());
    ASSERT_TRUE(waitUntil([&] { return outcome->has_value(); }));
    EXPECT_TRUE(**outcome);
}

TEST(Clock, StoppedSystemClockEndsPendingAndLaterSleepsWithFalseAtOnce) {
    SystemClock clock;
    const Outcome pending = startSleep(clock, 1h);
    const Outcome other = startSleep(clock, 2h);
    clock.stop();
    // No event loop runs between stop and this check, so stop itself has to resume the sleepers.
    ASSERT_TRUE(pending->has_value() && other->has_value());
    EXPECT_FALSE(**pending);
    EXPECT_FALSE(**other);

    // A sleep started on a stopped clock ends before startSleep returns.
    const Outcome later = startSleep(clock, 10ms);
    ASSERT_TRUE(later->has_value());
    EXPECT_FALSE(**later);
}

TEST(Clock, VirtualClockWakesDueSleepersAndEndsTheRestWithFalseWhenItGoes) {
    auto clock = std::make_unique<VirtualClock>();
    const Outcome due = startSleep(*clock, 1s);
    const Outcome notDue = startSleep(*clock, 1h);
    clock->advance(2s);
    ASSERT_TRUE(due->has_value());
    EXPECT_TRUE(**due);
    EXPECT_FALSE(notDue->has_value());

    // Destroying the clock has to resume the one-hour sleeper with false, or its coroutine would
    // stay suspended for good.
    clock.reset();
    ASSERT_TRUE(notDue->has_value());
    EXPECT_FALSE(**notDue);
}

}  // namespace clock_test
