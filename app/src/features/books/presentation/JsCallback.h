#pragma once

#include <QJSValue>
#include <QString>
#include <functional>

// Turns a function passed from QML into the success and error actions that events carry.
// A value that is not a function gives an action that does nothing.
class JsCallback {
public:
    static std::function<void()> action(const QJSValue& function) {
        return [function]() mutable {
            if (function.isCallable())
                function.call();
        };
    }
    static std::function<void(const QString&)> textAction(const QJSValue& function) {
        return [function](const QString& text) mutable {
            if (function.isCallable())
                function.call({QJSValue(text)});
        };
    }
};
