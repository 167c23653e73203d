#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>

#include <exception>
#include <functional>
#include <map>
#include <utility>

#include "core/bloc/BlocBase.h"
#include "core/errors/ErrorHooks.h"

// The base of a state machine class: `class BookBloc : public BLOC_BASE(BookEvent, BookState)`.
// moc writes a class's direct base into the type descriptions the QML tooling reads, where a
// template cannot be named; Bloc<Event, State> adds nothing QML sees, so moc is shown BlocBase.
#ifdef Q_MOC_RUN
#define BLOC_BASE(Event, State) BlocBase
#else
#define BLOC_BASE(Event, State) Bloc<Event, State>
#endif

// A state that has no value equality declares `static constexpr bool kAlwaysPublish = true;`:
// every emitted state is then published, equal or not.
template <typename State>
concept AlwaysPublishedState = requires {
    requires State::kAlwaysPublish;
};

// A state machine: consumes events, publishes immutable states.
//
// Concurrency: add() queues the event on the event loop; events are taken in arrival order and
// each handler runs until its first wait, so a waiting handler never holds back later events.
// An event added by a handler is queued behind the state that handler has already emitted.
template <typename Event, typename State>
class Bloc : public BlocBase {
public:
    using EventType = Event;
    using StateType = State;
    using Listener = std::function<void(const State& previous, const State& current)>;

    explicit Bloc(State initial, QObject* parent = nullptr)
        : BlocBase(parent), state_(std::move(initial)) {}

    const State& state() const { return state_; }

    void add(Event event) {
        if (closed_)
            return;
        QMetaObject::invokeMethod(
            this, [this, event = std::move(event)]() mutable { dispatch(std::move(event)); },
            Qt::QueuedConnection);
    }

    // C++ listeners, called synchronously after each published state. Returns an id for unlisten.
    int listen(Listener listener) {
        const int id = nextListenerId_++;
        listeners_.emplace(id, std::move(listener));
        return id;
    }
    void unlisten(int id) { listeners_.erase(id); }

protected:
    // The handler of one event; it may wait and publish several states.
    virtual QCoro::Task<> onEvent(Event event) = 0;

    void emitState(State next) {
        if (closed_)
            return;
        if constexpr (!AlwaysPublishedState<State>) {
            if (next == state_)
                return;
        }
        State previous = std::exchange(state_, std::move(next));
        const auto listeners = listeners_;  // a listener may unlisten while being called
        for (const auto& [id, listener] : listeners)
            listener(previous, state_);
        emit stateChanged();
    }

    void onClose() override { listeners_.clear(); }

private:
    void dispatch(Event event) {
        if (closed_)
            return;
        runHandler(std::move(event));  // detached: the coroutine frees itself when done
    }

    QCoro::Task<> runHandler(Event event) {
        QPointer<BlocBase> self(this);
        try {
            co_await onEvent(std::move(event));
        } catch (const std::exception& error) {
            ErrorHooks::reportAsyncError(QString::fromUtf8(error.what()));
        } catch (...) {
            ErrorHooks::reportAsyncError(QStringLiteral("unknown error"));
        }
    }

    State state_;
    std::map<int, Listener> listeners_;
    int nextListenerId_ = 0;
};
