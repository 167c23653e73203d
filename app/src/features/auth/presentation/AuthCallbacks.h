#pragma once

#include <QString>
#include <functional>

// What a screen wants to happen when its account request ends. onError receives the
// failure's message, ready to show.
struct AuthCallbacks {
    std::function<void()> onSuccess;
    std::function<void(const QString& message)> onError;

    void success() const {
        if (onSuccess)
            onSuccess();
    }
    void error(const QString& message) const {
        if (onError)
            onError(message);
    }
};
