/*
 * Lists suspended coroutines in arrival order and resumes them singly by id, or from the front
 * when stopping.
 */
#include "core/usecases/Sleepers.h"

#include <algorithm>

void Sleepers::Wait::await_suspend(std::coroutine_handle<> waiting) {
    sleepers_.waiting_.push_back({this, waiting});
}

void Sleepers::wake(quint64 id) {
    const auto found = std::find_if(waiting_.begin(), waiting_.end(), [id](const Waiting& waiting) {
        return waiting.wait->id_ == id;
    });
    if (found == waiting_.end())
        return;
    // Copied and erased before resuming, since the resumed coroutine may sleep again and grow
    // waiting_, invalidating the iterator.
    const Waiting woken = *found;
    waiting_.erase(found);
    resume(woken, true);
}

void Sleepers::stop() {
    stopped_ = true;
    // A resumed coroutine may start another sleep, which now ends at once without waiting.
    while (!waiting_.empty()) {
        const Waiting woken = waiting_.front();
        waiting_.erase(waiting_.begin());
        resume(woken, false);
    }
}

void Sleepers::resume(Waiting waiting, bool elapsed) {
    // Stored first because await_resume() returns it as soon as the coroutine continues.
    waiting.wait->elapsed_ = elapsed;
    waiting.handle.resume();
}
