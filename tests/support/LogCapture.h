/*
 * Takes over Qt's global message handler for the lifetime of an object and keeps one category's
 * messages as text lines. The handler is a plain function pointer with no place for an object, so
 * category, lines and previous handler live in function-local statics that captures share. Hence
 * only one capture may exist at a time, and building a new one empties the lines.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Records the log messages of one category while it lives (and keeps them off the console);
// messages of other categories go on to the handler installed before.
class LogCapture {
public:
    explicit LogCapture(const char* category) {
        // The category is in place before the handler is installed, so the first message is
        // already matched.
        category_() = category;
        lines_().clear();
        previous_() = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture() { qInstallMessageHandler(previous_()); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // "warning: <text>" per message, oldest first.
    QStringList lines() const { return lines_(); }
    void clear() { lines_().clear(); }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        // Messages without a category fall through to the previous handler.
        if (context.category != nullptr && category_() == context.category) {
            lines_() << QStringLiteral("%1: %2").arg(typeName(type), text);
            return;
        }
        if (previous_() != nullptr)
            previous_()(type, context, text);
    }
    static QString typeName(QtMsgType type) {
        switch (type) {
            case QtDebugMsg:
                return QStringLiteral("debug");
            case QtInfoMsg:
                return QStringLiteral("info");
            case QtWarningMsg:
                return QStringLiteral("warning");
            case QtCriticalMsg:
                return QStringLiteral("critical");
            case QtFatalMsg:
                return QStringLiteral("fatal");
        }
        return {};
    }
    static QString& category_() {
        static QString category;
        return category;
    }
    static QStringList& lines_() {
        static QStringList lines;
        return lines;
    }
    static QtMessageHandler& previous_() {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
};
