#pragma once

#include <QString>
#include <functional>

// Process-wide hooks that feed the error reporter: exceptions escaping an asynchronous
// handler, and warnings or errors of the UI engine.
namespace ErrorHooks {

using Reporter = std::function<void(const QString& error, const QString& stack)>;

// The current call stack, one "#N" frame per line.
QString currentStackTrace(int skipFrames = 1);

// Exceptions that escape a state machine's handler or another detached asynchronous step.
void setAsyncErrorReporter(Reporter reporter);
void reportAsyncError(const QString& error, const QString& stack = currentStackTrace());

}  // namespace ErrorHooks
