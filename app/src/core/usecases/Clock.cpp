/*
 * Sleeps by pairing a single-shot timer with a Sleepers entry; the timeout or stop(), whichever
 * comes first, resumes the coroutine.
 */
#include "core/usecases/Clock.h"

#include <QTimer>

QCoro::Task<bool> SystemClock::sleep(std::chrono::milliseconds duration) {
    const quint64 id = sleepers_.nextId();
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [this, id] { sleepers_.wake(id); });
    // After a stop the wait below completes immediately with false.
    if (!sleepers_.stopped())
        timer.start(duration);
    const bool elapsed = co_await sleepers_.waitFor(id);
    co_return elapsed;
}

SystemClock& SystemClock::instance() {
    static SystemClock clock;
    return clock;
}
