/*
 * Keeps the one message on display and a running number for it. Showing a message replaces the
 * stored fields, starts a timer carrying the new number and signals the change; the timer hides
 * the message if that number is still the latest.
 */
#include "features/common/presentation/AppSnackBar.h"

#include <QPointer>
#include <chrono>

#include "core/usecases/Clock.h"

AppSnackBar::AppSnackBar(QObject* parent) : QObject(parent), clock_(&SystemClock::instance()) {}

AppSnackBar& AppSnackBar::instance() {
    static AppSnackBar* snackBar = new AppSnackBar(nullptr);
    return *snackBar;
}

void AppSnackBar::setClock(Clock* clock) {
    clock_ = clock != nullptr ? clock : &SystemClock::instance();
}

void AppSnackBar::showFailure(const QString& message, const QString& title) {
    show(SnackBarType::failure, title, message);
}

void AppSnackBar::showSuccess(const QString& content, const QString& title) {
    show(SnackBarType::success, title, content);
}

void AppSnackBar::hide() {
    if (!shown_)
        return;
    shown_ = false;
    emit changed();
}

void AppSnackBar::show(SnackBarType type, const QString& title, const QString& message) {
    shown_ = true;
    type_ = type;
    title_ = title;
    message_ = message;
    // If message 1 is shown at 0 ms and message 2 at 1500 ms, the first timer wakes at 2000 ms,
    // finds the count at 2 and leaves the box alone; the second hides it at 3500 ms.
    hideWhenDue(++shownCount_);
    emit changed();
}

QCoro::Task<> AppSnackBar::hideWhenDue(quint64 shownAs) {
    QPointer<AppSnackBar> self(this);
    const bool elapsed = co_await clock_->sleep(std::chrono::milliseconds(kShowDurationMs));
    if (!elapsed)
        co_return;
    if (self && self->shownCount_ == shownAs)
        self->hide();
}
