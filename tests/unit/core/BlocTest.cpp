/*
 * Checks the order in which a bloc starts handlers, publishes states and stops doing so once
 * closed. A small counter bloc serves as the subject: events are queued with add, onEvent handles
 * them as coroutines, and emitState passes the new value to listeners. Time comes from a virtual
 * clock, so a test decides when a sleeping handler wakes, and drainEvents lets the queued events
 * run.
 */
#include <gtest/gtest.h>

#include <QCoro/QCoroTask>
#include <memory>
#include <variant>
#include <vector>

#include "AsyncTest.h"
#include "VirtualClock.h"
#include "core/bloc/Bloc.h"

namespace bloc_test {

namespace {

struct Increment {};
struct SlowIncrement {};   // waits one second, then increments
struct IncrementTwice {};  // increments, then adds Increment
struct Same {};            // emits the current state again
using TestEvent = std::variant<Increment, SlowIncrement, IncrementTwice, Same>;

// Can be compared, so emitting a state equal to the current one is expected to raise no signal.
struct CounterState {
    int value = 0;
    bool operator==(const CounterState&) const = default;
};

// Has no equality operator and sets kAlwaysPublish, so even a repeated value is expected to raise
// stateChanged.
struct AlwaysState {
    static constexpr bool kAlwaysPublish = true;
    int value = 0;
};

template <typename State>
class CounterBloc : public Bloc<TestEvent, State> {
public:
    explicit CounterBloc(Clock& clock) : Bloc<TestEvent, State>(State{}), clock_(clock) {}
    // Values handed to emitState, including those the bloc then drops, such as a repeat of an
    // equal state.
    std::vector<int> published;
    // Positions in TestEvent, in the order the handlers started: 0 is Increment, 1 SlowIncrement,
    // 2 IncrementTwice and 3 Same.
    std::vector<int> handlerStarts;

protected:
    QCoro::Task<> onEvent(TestEvent event) override {
        handlerStarts.push_back(static_cast<int>(event.index()));
        if (std::holds_alternative<SlowIncrement>(event)) {
            // Suspends this handler, so that events behind it can run. The result is false when
            // the clock ended the sleep early, and then nothing is published.
            const bool waited = co_await clock_.sleep(std::chrono::seconds(1));
            if (!waited)
                co_return;
        }
        if (std::holds_alternative<Same>(event)) {
            publish(this->state().value);
            co_return;
        }
        // The state is read after the wait and not before it, so a slow increment builds on what
        // faster handlers left: 0 becomes 1 through Increment, then 2 through SlowIncrement.
        publish(this->state().value + 1);
        if (std::holds_alternative<IncrementTwice>(event))
            this->add(Increment{});
    }

private:
    void publish(int value) {
        // The base class depends on the template parameter, so its members are found only through
        // this->.
        State next = this->state();
        next.value = value;
        this->emitState(next);
        published.push_back(value);
    }
    Clock& clock_;
};

}  // namespace

TEST(Bloc, WaitingHandlerDoesNotHoldBackLaterEvents) {
    VirtualClock clock;
    CounterBloc<CounterState> bloc(clock);
    std::vector<int> seen;
    bloc.listen([&](const CounterState&, const CounterState& now) { seen.push_back(now.value); });

    bloc.add(SlowIncrement{});
    bloc.add(Increment{});
    drainEvents();
    EXPECT_EQ(bloc.handlerStarts, (std::vector<int>{1, 0}));  // started in arrival order
    EXPECT_EQ(seen, (std::vector<int>{1}));                   // the fast one did not wait
    // The sleeper resumes inside advance, which is why the value 2 can be checked without draining
    // events again.
    clock.advance(std::chrono::seconds(1));
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST(Bloc, EventAddedByHandlerRunsAfterItsEmittedState) {
    VirtualClock clock;
    CounterBloc<CounterState> bloc(clock);
    std::vector<int> seen;
    bloc.listen([&](const CounterState&, const CounterState& now) { seen.push_back(now.value); });
    bloc.add(IncrementTwice{});
    bloc.add(Increment{});
    drainEvents();
    // IncrementTwice publishes 1, the queued Increment 2, the handler's own Increment 3.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST(Bloc, EqualStatesArePublishedOnlyWhenTheStateOptsOut) {
    VirtualClock clock;
    CounterBloc<CounterState> withEquality(clock);
    CounterBloc<AlwaysState> without(clock);
    int equalSignals = 0, alwaysSignals = 0;
    QObject::connect(&withEquality, &BlocBase::stateChanged, [&] { ++equalSignals; });
    QObject::connect(&without, &BlocBase::stateChanged, [&] { ++alwaysSignals; });
    withEquality.add(Same{});
    without.add(Same{});
    drainEvents();
    EXPECT_EQ(equalSignals, 0);
    EXPECT_EQ(alwaysSignals, 1);
}

TEST(Bloc, ClosedBlocIgnoresEventsAndLateStates) {
    VirtualClock clock;
    CounterBloc<CounterState> bloc(clock);
    bloc.add(SlowIncrement{});
    // Lets the slow handler start and reach its sleep, so that close meets a handler that is still
    // waiting.
    drainEvents();
    bloc.close();
    bloc.add(Increment{});
    // Wakes the handler after the close. Its late value must not reach the state, which stays 0,
    // and the Increment added after the close must not start, which leaves one recorded start.
    clock.advance(std::chrono::seconds(1));
    drainEvents();
    EXPECT_EQ(bloc.state().value, 0);
    EXPECT_EQ(bloc.handlerStarts.size(), 1u);
}

}  // namespace bloc_test
