#pragma once

#include <QtGlobal>
#include <coroutine>
#include <vector>

// The coroutines waiting in a clock's sleep. Each is resumed once: with true when its time has
// come, or with false when the clock stops first. A stopped clock ends later sleeps at once.
//
// Stopping is what lets a program (or a test) end with no coroutine frame left suspended on a
// timer that will never fire again.
class Sleepers {
public:
    class Wait {
    public:
        Wait(Sleepers& sleepers, quint64 id) : sleepers_(sleepers), id_(id) {}
        bool await_ready() const noexcept { return sleepers_.stopped_; }
        void await_suspend(std::coroutine_handle<> waiting);
        bool await_resume() const noexcept { return elapsed_; }

    private:
        friend class Sleepers;
        Sleepers& sleepers_;
        quint64 id_;
        bool elapsed_ = false;
    };

    Sleepers() = default;
    Sleepers(const Sleepers&) = delete;
    Sleepers& operator=(const Sleepers&) = delete;

    // A new sleeper's id, to wait for and to wake by.
    quint64 nextId() { return nextId_++; }
    Wait waitFor(quint64 id) { return Wait(*this, id); }

    // Resumes the sleeper with true. A sleeper that is not waiting (any more) is left alone.
    void wake(quint64 id);
    // Resumes every waiting sleeper with false, now and for any later wait.
    void stop();
    bool stopped() const { return stopped_; }

private:
    struct Waiting {
        Wait* wait;
        std::coroutine_handle<> handle;
    };
    // The awaiter lives in the sleeper's frame: it is touched only before the resume, which may
    // end that frame.
    static void resume(Waiting waiting, bool elapsed);

    std::vector<Waiting> waiting_;
    quint64 nextId_ = 0;
    bool stopped_ = false;
};
