#include "core/usecases/Clock.h"

#include <QCoro/QCoroTimer>
#include <QTimer>

QCoro::Task<> SystemClock::sleep(std::chrono::milliseconds duration) {
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    timer.start(duration);
    co_await timer;
}

SystemClock& SystemClock::instance() {
    static SystemClock clock;
    return clock;
}
