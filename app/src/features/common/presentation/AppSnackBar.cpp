#include "features/common/presentation/AppSnackBar.h"

AppSnackBar::AppSnackBar(QObject* parent) : QObject(parent) {
    hideTimer_.setSingleShot(true);
    hideTimer_.setInterval(kShowDurationMs);
    connect(&hideTimer_, &QTimer::timeout, this, &AppSnackBar::hide);
}

AppSnackBar& AppSnackBar::instance() {
    static AppSnackBar* snackBar = new AppSnackBar();
    return *snackBar;
}

void AppSnackBar::showFailure(const QString& message, const QString& title) {
    show(SnackBarType::failure, title, message);
}

void AppSnackBar::showSuccess(const QString& content, const QString& title) {
    show(SnackBarType::success, title, content);
}

void AppSnackBar::hide() {
    hideTimer_.stop();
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
    hideTimer_.start();
    emit changed();
}
