#pragma once

#include <QDateTime>
#include <QObject>
#include <chrono>
#include <vector>

#include "core/usecases/Clock.h"

// A clock whose time moves only when the test says so. Sleepers wake in order of their
// wake-up time when advance() passes it; every requested wait is recorded. Sleepers still
// waiting when the clock goes are ended with false.
class VirtualClock : public QObject, public Clock {
    Q_OBJECT
public:
    explicit VirtualClock(QDateTime start = QDateTime(QDate(2024, 1, 5), QTime(13, 45, 12)));
    ~VirtualClock() override;

    QDateTime now() const override { return now_; }
    QCoro::Task<bool> sleep(std::chrono::milliseconds duration) override;

    // Moves time forward, waking every sleeper that is due, and lets woken coroutines run.
    void advance(std::chrono::milliseconds duration);
    // Advances until no sleeper is left or the limit has passed.
    void runUntilIdle(std::chrono::milliseconds limit = std::chrono::hours(24));

    int pendingSleepers() const { return static_cast<int>(sleepers_.size()); }
    const std::vector<std::chrono::milliseconds>& requestedSleeps() const { return requested_; }

private:
    struct Sleeper {
        QDateTime wakeAt;
        quint64 id;
    };
    QDateTime now_;
    std::vector<Sleeper> sleepers_;
    std::vector<std::chrono::milliseconds> requested_;
    Sleepers waiting_;
};
