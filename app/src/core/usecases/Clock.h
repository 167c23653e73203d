#pragma once

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <chrono>

// Time, injected so that tests can replace it with a virtual clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // Completes after the given time has passed.
    virtual QCoro::Task<> sleep(std::chrono::milliseconds duration) = 0;
};

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    QCoro::Task<> sleep(std::chrono::milliseconds duration) override;

    static SystemClock& instance();
};
