#include "core/errors/ErrorHooks.h"

#include <QDebug>
#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace ErrorHooks {
namespace {

Reporter& asyncReporter() {
    static Reporter reporter;
    return reporter;
}

}  // namespace

void setAsyncErrorReporter(Reporter reporter) { asyncReporter() = std::move(reporter); }

void reportAsyncError(const QString& error, const QString& stack) {
    // The hook answers "not handled": the default handling (printing) runs as well.
    qWarning().noquote() << "Unhandled error in an asynchronous step:" << error;
    if (asyncReporter()) asyncReporter()(error, stack);
}

QString currentStackTrace(int skipFrames) {
    constexpr int kMaxFrames = 32;
    void* frames[kMaxFrames];
    const int count = backtrace(frames, kMaxFrames);
    std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count),
                                                         &std::free);
    QString text;
    if (!symbols) return text;
    for (int i = skipFrames; i < count; ++i) {
        QString line = QString::fromLocal8Bit(symbols.get()[i]);
        // "lib(mangled+0x12) [0x...]": demangle the function name where possible.
        const int open = line.indexOf(QLatin1Char('('));
        const int plus = line.indexOf(QLatin1Char('+'), open);
        if (open >= 0 && plus > open + 1) {
            const QByteArray mangled = line.mid(open + 1, plus - open - 1).toLatin1();
            int status = 0;
            std::unique_ptr<char, decltype(&std::free)> demangled(
                abi::__cxa_demangle(mangled.constData(), nullptr, nullptr, &status), &std::free);
            if (status == 0 && demangled) {
                line = line.left(open + 1) + QString::fromLatin1(demangled.get()) +
                       line.mid(plus);
            }
        }
        text += QStringLiteral("#%1 %2\n").arg(i - skipFrames).arg(line);
    }
    return text;
}

}  // namespace ErrorHooks
