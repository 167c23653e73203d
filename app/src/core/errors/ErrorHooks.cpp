#include "core/errors/ErrorHooks.h"

#include <QDebug>

#include "core/errors/NativeStackTrace.h"

namespace ErrorHooks {
namespace {

Reporter& asyncReporter() {
    static Reporter reporter;
    return reporter;
}

}  // namespace

void setAsyncErrorReporter(Reporter reporter) {
    asyncReporter() = std::move(reporter);
}

void reportAsyncError(const QString& error, const QString& stack) {
    // The hook answers "not handled": the default handling (printing) runs as well.
    qWarning().noquote() << "Unhandled error in an asynchronous step:" << error;
    if (asyncReporter())
        asyncReporter()(error, stack);
}

QString currentStackTrace(int skipFrames) {
    // Frame 0 is this function, as skipFrames counts.
    const std::vector<std::string> frames = NativeStackTrace::capture(skipFrames);
    QString text;
    for (std::size_t i = 0; i < frames.size(); ++i)
        text += QStringLiteral("#%1 %2\n").arg(i).arg(QString::fromLocal8Bit(frames[i].c_str()));
    return text;
}

}  // namespace ErrorHooks
