#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QSet>
#include <QString>
#include <QtGlobal>
#include <functional>

#include "core/data/ApiService.h"
#include "features/common/data/TgLogModel.h"

class Clock;
class DeviceInfoService;

// Sends error reports to the support chat (Telegram Bot API "sendMessage", HTML text).
// Reports are fire-and-forget: a report that cannot be sent is dropped and never affects the
// program. An empty bot token turns reporting off. The same report (the same error from the same
// file, method and address) is sent once per run: a fault met again and again, such as a screen
// warning at every opening, must not flood the chat.
//
// On construction it becomes the API client's receiver of error answers; its own requests are
// sent unreported, so a failing report never leads to another one.
class TgLogDataSource : public QObject {
    Q_OBJECT

public:
    // Where a report's session facts come from; the defaults read the settings box and the
    // process-wide device facts.
    struct Sources {
        std::function<QString()> userName;      // the stored user's "username", or ""
        std::function<QString()> startCounter;  // how often the program has been started
        const DeviceInfoService* device = nullptr;
        const Clock* clock = nullptr;
    };

    explicit TgLogDataSource(ApiService& api, QObject* parent = nullptr);
    TgLogDataSource(ApiService& api, Sources sources, QObject* parent = nullptr);
    ~TgLogDataSource() override;

    // Builds and sends the report unless the same one was added before in this run; callers
    // start it without waiting.
    QCoro::Task<> addLog(TgLogModel log);
    // True when the chat service accepted the message; never fails.
    QCoro::Task<bool> sendLogToTelegram(TgLogModel log);
    // The message text, already encoded as a query value.
    QString getLogData(const TgLogModel& log) const;
    // The report's closing line, naming the platform: "#windows", "#linux", "#macos".
    static QString platformTag();

    // A record stamped with the current time.
    TgLogModel record(QString error, QString file, QString method, QString url,
                      std::optional<QString> extra, std::optional<QString> stack) const;

    // Installs the two process-wide hooks that report through this instance: warnings and
    // errors of the UI engine (via Qt's message handler, which still prints them), and
    // exceptions escaping asynchronous steps. Layout notices are skipped.
    void installProcessHooks();
    static void uninstallProcessHooks();
    // Whether the message handler reports this message.
    static bool isReportedMessage(QtMsgType type, const QMessageLogContext& context,
                                  const QString& text);

    static inline const QString kUiHookMethod = QStringLiteral("QtMessageHandler");
    static inline const QString kUiHookExtra = QStringLiteral("UI engine warning or error");
    static inline const QString kAsyncHookMethod = QStringLiteral("ErrorHooks.asyncError");
    static inline const QString kAsyncHookExtra =
        QStringLiteral("Uncaught error in an asynchronous step");

private:
    void reportErrorAnswer(const ApiService::ErrorAnswer& answer);
    // Reports from a hook; may be called on any thread, the report is sent from this object's.
    void reportFromHook(const QString& error, const QString& method, const QString& extra,
                        const QString& stack);
    static void messageHandler(QtMsgType type, const QMessageLogContext& context,
                               const QString& text);

    ApiService& api_;
    Sources sources_;
    QSet<QString> added_;  // what makes reports the same, of every report added
};
