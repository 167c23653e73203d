/*
 * Collects faults from three places (error answers of the API client, Qt messages and exceptions
 * of asynchronous steps) and sends each as an HTML message to the chat service. Error answers go
 * straight to addLog; the two process-wide hooks go through reportFromHook, which first moves the
 * work to the reporter's own thread. addLog drops repeats, then sendLogToTelegram has getLogData
 * build the text and makes the request. The hooks find their reporter through one process-wide
 * pointer, and a flag per thread keeps reporting from triggering itself.
 */
#include "features/common/data/TgLogDataSource.h"

#include <QPointer>
#include <QStringList>
#include <QSysInfo>
#include <QUrl>
#include <atomic>
#include <exception>
#include <utility>

#include "core/errors/ErrorHooks.h"
#include "core/storage/AppPref.h"
#include "core/usecases/Clock.h"
#include "services/DeviceInfoService.h"
#include "utils/AppFormatter.h"

namespace {

// Layout and binding notices of the UI engine: noise, never reported.
const QStringList kIgnoredNotices = {QStringLiteral("A RenderFlex"),
                                     QStringLiteral("Binding loop detected"),
                                     QStringLiteral("polish loop")};

// The instance both hooks report through, null while no hooks are installed. It is atomic because
// messages can arrive on any thread.
std::atomic<TgLogDataSource*> hookReporter{nullptr};
// The handler that was replaced at the first install; messages are still passed to it, and
// uninstalling puts it back.
QtMessageHandler previousHandler = nullptr;
// Set while a hook reports on a thread: a warning raised by reporting itself must not be
// reported again.
thread_local bool reportingFromHook = false;

class ReportingScope {
public:
    // The old value is kept, so when scopes nest the inner one restores true and only the
    // outermost clears the flag.
    ReportingScope() : previous_(std::exchange(reportingFromHook, true)) {}
    ~ReportingScope() { reportingFromHook = previous_; }
    ReportingScope(const ReportingScope&) = delete;
    ReportingScope& operator=(const ReportingScope&) = delete;

private:
    bool previous_;
};

QString storedUserName() {
    const auto user = AppPref::getObject();
    return user ? user->value(QStringLiteral("username")).toString() : QString();
}

QString storedStartCounter() {
    return QString::number(AppPref::counter());
}

// A fact for the report; a failing source leaves it empty rather than losing the report.
QString read(const std::function<QString()>& source) {
    try {
        return source ? source() : QString();
    } catch (const std::exception&) {
        return {};
    }
}

// The chat service parses the message as HTML: texts are escaped so that markup inside an
// error text or an address (an "&" in a query) cannot make it refuse the whole report.
QString escaped(const QString& text) {
    QString result = text;
    // "&" must be replaced first: "a<b" becomes "a&lt;b", while replacing it last would turn that
    // into "a&amp;lt;b".
    result.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    result.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    result.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return result;
}

// For values placed between double quotes, where a quote in the text would end the attribute
// early.
QString escapedAttribute(const QString& text) {
    return escaped(text).replace(QLatin1Char('"'), QLatin1String("&quot;"));
}

// Matches by logging category first, then by source file. Both context fields may be null and then
// count as empty text.
bool isUiEngineSource(const QMessageLogContext& context) {
    const QString category = QString::fromLatin1(context.category ? context.category : "");
    if (category == QLatin1String("qml") || category == QLatin1String("js") ||
        category.startsWith(QLatin1String("qt.qml")) ||
        category.startsWith(QLatin1String("qt.quick"))) {
        return true;
    }
    // The engine passes the document's address as the message's file.
    const QString file = QString::fromUtf8(context.file ? context.file : "");
    return file.endsWith(QLatin1String(".qml")) || file.endsWith(QLatin1String(".js")) ||
           file.startsWith(QLatin1String("qrc:")) || file.startsWith(QLatin1String("file:"));
}

}  // namespace

TgLogDataSource::TgLogDataSource(ApiService& api, QObject* parent)
    : TgLogDataSource(api, Sources{}, parent) {}

// Each source left unset is filled with its default here, so the other methods use the clock and
// the device without a null check.
TgLogDataSource::TgLogDataSource(ApiService& api, Sources sources, QObject* parent)
    : QObject(parent), api_(api), sources_(std::move(sources)) {
    if (!sources_.userName)
        sources_.userName = &storedUserName;
    if (!sources_.startCounter)
        sources_.startCounter = &storedStartCounter;
    if (!sources_.device)
        sources_.device = &DeviceInfoService::instance();
    if (!sources_.clock)
        sources_.clock = &SystemClock::instance();
    // The callback stays with the API client after this object is gone; the guarded pointer then
    // turns a late call into nothing.
    QPointer<TgLogDataSource> self(this);
    api_.setErrorReporter([self](const ApiService::ErrorAnswer& answer) {
        if (self)
            self->reportErrorAnswer(answer);
    });
}

TgLogDataSource::~TgLogDataSource() {
    // If another instance has taken over the hooks since, they are left to it.
    if (hookReporter.load() == this)
        uninstallProcessHooks();
}

TgLogModel TgLogDataSource::record(QString error, QString file, QString method, QString url,
                                   std::optional<QString> extra,
                                   std::optional<QString> stack) const {
    TgLogModel log;
    log.error = std::move(error);
    log.time = AppFormatter::formatErrorTime(sources_.clock->now());
    log.file = std::move(file);
    log.method = std::move(method);
    log.url = std::move(url);
    log.extra = std::move(extra);
    log.stack = std::move(stack);
    return log;
}

// The returned task is dropped on purpose: the report goes on by itself, and it owns its copy of
// the record.
void TgLogDataSource::reportErrorAnswer(const ApiService::ErrorAnswer& answer) {
    addLog(record(answer.message, QStringLiteral("http_service"), answer.method, answer.url,
                  answer.body, std::nullopt));
}

QString TgLogDataSource::platformTag() {
#if defined(_WIN32)
    return QStringLiteral("#windows");
#elif defined(__APPLE__)
    return QStringLiteral("#macos");
#elif defined(__linux__)
    return QStringLiteral("#linux");
#else
    // Systems other than the three above are named by their kernel.
    return QLatin1Char('#') + QSysInfo::kernelType();
#endif
}

// The lines have a fixed order; the extra text and the stack add a line only when present. User
// name and start counter are read when the message is built, not when the record was made.
QString TgLogDataSource::getLogData(const TgLogModel& log) const {
    const AppConfig& config = api_.config();
    QStringList lines;
    lines << QStringLiteral("<b>") + escaped(log.time) + QStringLiteral("</b>")
          << QStringLiteral("<b>Username:</b> ") + escaped(read(sources_.userName))
          << QStringLiteral("<b>Error:</b> ") + escaped(log.error)
          << QStringLiteral("<b>URL:</b> ") + escaped(log.url)
          << QStringLiteral("<b>Method:</b> ") + escaped(log.method)
          << QStringLiteral("<b>File:</b> ") + escaped(log.file);
    if (log.extra)
        lines << escaped(*log.extra);
    if (log.stack)
        lines << escaped(AppFormatter::replaceHtmlTags(*log.stack));
    // Both values go into one arg call, so a "%2" inside the link is not taken for the second
    // placeholder.
    lines << QStringLiteral("<b>Device:</b> ") + escaped(sources_.device->deviceText())
          << QStringLiteral("<b>Opened time</b> ") + escaped(read(sources_.startCounter))
          << QStringLiteral("<b>Version</b> <a href = \"%1\">%2</a>")
                 .arg(escapedAttribute(config.versionLink), escaped(sources_.device->versionText()))
          << platformTag();
    // The whole text is encoded at once, because a raw "&" or the "#" of the platform tag would
    // cut the query value short.
    return QString::fromLatin1(QUrl::toPercentEncoding(lines.join(QLatin1Char('\n'))));
}

// Failures end as false, including an exception thrown while the text is built, so a caller that
// does not wait loses nothing.
QCoro::Task<bool> TgLogDataSource::sendLogToTelegram(TgLogModel log) {
    try {
        const AppConfig& config = api_.config();
        if (config.botToken.isEmpty())
            co_return false;
        const QString address = config.chatServiceBaseUrl + QStringLiteral("/bot") +
                                config.botToken + QStringLiteral("/sendMessage?chat_id=") +
                                QString::fromLatin1(QUrl::toPercentEncoding(config.chatId)) +
                                QStringLiteral("&parse_mode=html&text=") + getLogData(log);
        // Reporting must stay off here: a failed send would otherwise come back through the error
        // reporter as a new report.
        const auto result = co_await api_.get(address, false, ApiService::Reporting::off);
        co_return result.isRight();
    } catch (const std::exception&) {
        co_return false;
    }
}

QCoro::Task<> TgLogDataSource::addLog(TgLogModel log) {
    // The time and the stack differ between two reports of the same fault.
    const QString identity = QStringList{log.error, log.file, log.method, log.url}.join(QChar(0));
    if (added_.contains(identity))
        co_return;
    // Remembered before sending, so a repeat that arrives during the request is dropped too; a
    // report that failed to send is not tried again.
    added_.insert(identity);
    co_await sendLogToTelegram(std::move(log));
}

void TgLogDataSource::reportFromHook(const QString& error, const QString& method,
                                     const QString& extra, const QString& stack) {
    // The queued call runs in this object's thread, the one place where added_ is touched by hook
    // reports. The texts are captured by value because the caller's references are gone by then,
    // and Qt discards the call if this object is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this, error, method, extra, stack] {
            // The hook's own scope ended on the calling thread, so the flag is set again for the
            // work done here.
            const ReportingScope scope;
            addLog(record(error, QStringLiteral("main"), method, QString(), extra, stack));
        },
        Qt::QueuedConnection);
}

// Critical and fatal messages count from any source, warnings only from the UI engine: one of
// category "qt.quick.layouts" is reported. The ignored notices are left out whatever their
// severity.
bool TgLogDataSource::isReportedMessage(QtMsgType type, const QMessageLogContext& context,
                                        const QString& text) {
    if (type == QtDebugMsg || type == QtInfoMsg)
        return false;
    for (const QString& notice : kIgnoredNotices) {
        if (text.contains(notice))
            return false;
    }
    return type != QtWarningMsg || isUiEngineSource(context);
}

// Reporting comes first and printing follows in every case, also for messages that are ignored or
// raised during a report.
void TgLogDataSource::messageHandler(QtMsgType type, const QMessageLogContext& context,
                                     const QString& text) {
    // Without this check a warning caused by building the report would enter the handler again and
    // could recurse without end.
    if (!reportingFromHook) {
        const ReportingScope scope;
        TgLogDataSource* reporter = hookReporter.load();
        if (reporter != nullptr && isReportedMessage(type, context, text)) {
            reporter->reportFromHook(
                text, kUiHookMethod, kUiHookExtra,
                AppFormatter::stackTraceString(ErrorHooks::currentStackTrace(2)));
        }
    }
    if (previousHandler != nullptr) {
        previousHandler(type, context, text);
    } else {
        fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
    }
}

void TgLogDataSource::installProcessHooks() {
    // A second install only redirects the hooks to this instance. Installing the handler again
    // would store messageHandler as its own predecessor, and each message would then call itself
    // forever.
    const bool alreadyInstalled = hookReporter.exchange(this) != nullptr;
    if (!alreadyInstalled)
        previousHandler = qInstallMessageHandler(&messageHandler);
    ErrorHooks::setAsyncErrorReporter([](const QString& error, const QString& stack) {
        // Looked up at each call instead of captured, so the hook follows a later install and does
        // nothing after an uninstall.
        TgLogDataSource* reporter = hookReporter.load();
        if (reporter == nullptr)
            return;
        reporter->reportFromHook(error, kAsyncHookMethod, kAsyncHookExtra,
                                 AppFormatter::stackTraceString(stack));
    });
}

void TgLogDataSource::uninstallProcessHooks() {
    // Without installed hooks there is nothing to restore, and going on would replace a handler
    // that is not ours.
    if (hookReporter.exchange(nullptr) == nullptr)
        return;
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
    ErrorHooks::setAsyncErrorReporter({});
}
