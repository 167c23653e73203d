/*
 * Simulates time for coroutines: sleep() records a wake-up time and suspends on waiting_, and
 * advance() wakes each due sleeper. sleepers_ holds the times and waiting_ the suspended waits,
 * tied together by id. Processing events between wake-ups lets a woken coroutine start a new sleep
 * that the same advance() can still reach.
 */
#include "VirtualClock.h"

#include <QCoreApplication>
#include <algorithm>

VirtualClock::VirtualClock(QDateTime start) : now_(std::move(start)) {}

VirtualClock::~VirtualClock() {
    sleepers_.clear();
    waiting_.stop();
}

QCoro::Task<bool> VirtualClock::sleep(std::chrono::milliseconds duration) {
    requested_.push_back(duration);
    const quint64 id = waiting_.nextId();
    if (!waiting_.stopped())
        sleepers_.push_back({now_.addMSecs(duration.count()), id});
    const bool elapsed = co_await waiting_.waitFor(id);
    co_return elapsed;
}

void VirtualClock::advance(std::chrono::milliseconds duration) {
    const QDateTime target = now_.addMSecs(duration.count());
    while (true) {
        QCoreApplication::processEvents();
        auto due = std::min_element(
            sleepers_.begin(), sleepers_.end(), [](const Sleeper& a, const Sleeper& b) {
                return a.wakeAt < b.wakeAt || (a.wakeAt == b.wakeAt && a.id < b.id);
            });
        if (due == sleepers_.end() || due->wakeAt > target)
            break;
        // A sleeper that is already overdue must not turn the time back.
        now_ = std::max(now_, due->wakeAt);
        // The id is copied because erase() invalidates due.
        const quint64 id = due->id;
        sleepers_.erase(due);
        waiting_.wake(id);
        QCoreApplication::processEvents();
    }
    now_ = target;
    QCoreApplication::processEvents();
}

void VirtualClock::runUntilIdle(std::chrono::milliseconds limit) {
    const QDateTime end = now_.addMSecs(limit.count());
    QCoreApplication::processEvents();
    while (!sleepers_.empty() && now_ < end) {
        const auto next = std::min_element(
            sleepers_.begin(), sleepers_.end(),
            [](const Sleeper& a, const Sleeper& b) { return a.wakeAt < b.wakeAt; });
        // An overdue sleeper gives a step of zero, which wakes it without moving the time.
        advance(std::chrono::milliseconds(std::max<qint64>(0, now_.msecsTo(next->wakeAt))));
    }
}
