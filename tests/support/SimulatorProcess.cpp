/*
 * Runs the simulator executable and talks to it over HTTP, turning asynchronous Qt calls into
 * blocking ones. start() launches the program and takes baseUrl_ from the first line it prints;
 * after a failed start baseUrl_ keeps its default. Requests go through send(), which waits in a
 * nested event loop and returns an Answer. control() adds JSON and a test failure for bad answers,
 * while getBlocking() and fetch() hand the result on without judging it.
 */
#include "SimulatorProcess.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>
#include <cstdlib>

#ifdef Q_OS_LINUX
#include <signal.h>
#include <sys/prctl.h>
#endif

namespace {

// The time-out message in start() spells this value out as "10 s", so the two change together.
constexpr int kStartTimeoutMs = 10000;
constexpr int kRequestTimeoutMs = 60000;

SimulatorProcess* sharedInstance = nullptr;

void stopShared() {
    delete sharedInstance;
    sharedInstance = nullptr;
}

}  // namespace

SimulatorProcess& SimulatorProcess::shared() {
    if (!sharedInstance) {
        sharedInstance = new SimulatorProcess();  // reports its own start failure
        if (QCoreApplication::instance()) {
            qAddPostRoutine(stopShared);  // before the application object goes away
        } else {
            std::atexit(stopShared);
        }
    } else if (!sharedInstance->isRunning()) {
        // A simulator that has ended or never started is reported again at each call, not
        // restarted.
        ADD_FAILURE() << "shop simulator is not running: " << sharedInstance->error_.toStdString();
    }
    return *sharedInstance;
}

SimulatorProcess::SimulatorProcess(QStringList extraArgs) {
    if (!start(QStringList{"--port", "0"} + extraArgs)) {
        ADD_FAILURE() << "shop simulator: " << error_.toStdString();
    }
}

SimulatorProcess::~SimulatorProcess() {
    // The manager goes first, so its connections close while the simulator can still be running.
    network_.reset();
    stop();
}

bool SimulatorProcess::start(const QStringList& args) {
    const QString program = QStringLiteral(EBOOK_BUILD_DIR "/shop-simulator");
    if (!QFileInfo(program).isExecutable()) {
        error_ = program + " is missing; build the shop-simulator target";
        return false;
    }
    process_ = std::make_unique<QProcess>();
    process_->setProgram(program);
    process_->setArguments(args);
    if (qEnvironmentVariableIsSet("EBOOK_SIMULATOR_VERBOSE")) {
        process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    } else {
        // Stderr that nobody reads would otherwise pile up in QProcess.
        process_->setStandardErrorFile(QProcess::nullDevice());
    }
#ifdef Q_OS_LINUX
    // The simulator ends with this process even when a test crashes.
    process_->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
#endif
    process_->start();

    QDeadlineTimer deadline(kStartTimeoutMs);
    // Waits in slices of 50 ms so that an early exit or the deadline is noticed soon. A complete
    // line is looked for before the state, so a line printed just before the program ended is
    // still read.
    while (!process_->canReadLine()) {
        if (process_->state() == QProcess::NotRunning) {
            error_ = process_->error() == QProcess::FailedToStart
                         ? "cannot start " + program + ": " + process_->errorString()
                         : QStringLiteral(
                               "the simulator ended (exit code %1) before it was "
                               "listening; arguments: %2")
                               .arg(process_->exitCode())
                               .arg(args.join(' '));
            return false;
        }
        if (deadline.hasExpired()) {
            error_ = "the simulator printed no \"listening on\" line within 10 s";
            stop();
            return false;
        }
        process_->waitForReadyRead(50);
    }
    const QString line = QString::fromUtf8(process_->readLine()).trimmed();
    const auto match =
        QRegularExpression(QStringLiteral("^listening on (http://127\\.0\\.0\\.1:\\d+)$"))
            .match(line);
    if (!match.hasMatch()) {
        error_ = "unexpected first line from the simulator: " + line;
        stop();
        return false;
    }
    baseUrl_ = match.captured(1);
    return true;
}

// Asks the program to end and waits up to 5 s, then kills it and waits up to 1 s more. Does
// nothing when no process was created or it has already ended.
void SimulatorProcess::stop() {
    if (!process_ || process_->state() == QProcess::NotRunning)
        return;
    process_->terminate();
    if (!process_->waitForFinished(5000)) {
        process_->kill();
        process_->waitForFinished(1000);
    }
}

bool SimulatorProcess::isRunning() const {
    return process_ && process_->state() == QProcess::Running && error_.isEmpty();
}

QString SimulatorProcess::baseUrl() const {
    return baseUrl_;
}
QString SimulatorProcess::apiBaseUrl() const {
    return baseUrl_ + "/api";
}
QString SimulatorProcess::siteBaseUrl() const {
    return baseUrl_ + "/site";
}
QString SimulatorProcess::chatBaseUrl() const {
    return baseUrl_ + "/chat";
}

SimulatorProcess::Answer SimulatorProcess::send(
    const QByteArray& verb, const QString& pathOrUrl, const QByteArray& body,
    const QList<QPair<QByteArray, QByteArray>>& headers) {
    if (!network_)
        network_ = std::make_unique<QNetworkAccessManager>();
    const bool whole = pathOrUrl.startsWith("http://") || pathOrUrl.startsWith("https://");
    QNetworkRequest request(QUrl(whole ? pathOrUrl : baseUrl_ + pathOrUrl));
    if (!body.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    // These come after the content type, so a caller's own Content-Type replaces the JSON one.
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    request.setTransferTimeout(kRequestTimeoutMs);
    QNetworkReply* reply = network_->sendCustomRequest(request, verb, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The loop ends only on the finished signal, so entering it for a reply that is already
    // finished would block forever.
    if (!reply->isFinished())
        loop.exec();

    Answer answer;
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.body = reply->readAll();
    answer.headers = reply->rawHeaderPairs();
    // Error statuses are answers too; only network-level errors make a transfer incomplete.
    const QNetworkReply::NetworkError error = reply->error();
    // Qt numbers errors by layer: those below ProxyConnectionRefusedError concern the connection,
    // later ones mostly the answer. A 404 gives ContentNotFoundError (203) and counts as complete;
    // a closed connection gives RemoteHostClosedError (2) and does not. ProtocolFailure lies above
    // the limit, so it is tested by itself.
    answer.complete =
        !((error != QNetworkReply::NoError && error < QNetworkReply::ProxyConnectionRefusedError) ||
          error == QNetworkReply::ProtocolFailure);
    reply->deleteLater();
    return answer;
}

// Gives the first match, ignoring case. A missing header and an empty one both give an empty
// array.
QByteArray SimulatorProcess::Answer::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

nlohmann::ordered_json SimulatorProcess::control(const QByteArray& verb, const QString& path,
                                                 const nlohmann::ordered_json& body) {
    const Answer answer =
        send(verb, path, body.is_null() ? QByteArray() : QByteArray::fromStdString(body.dump()));
    // Parsing without exceptions turns malformed JSON into a discarded value, so it is reported
    // below with the status and the body.
    auto json = nlohmann::ordered_json::parse(answer.body.toStdString(), nullptr, false);
    if (answer.status != 200 || json.is_discarded()) {
        ADD_FAILURE() << "shop simulator control call " << verb.toStdString() << " "
                      << path.toStdString() << " answered " << answer.status << ": "
                      << answer.body.toStdString();
        // An empty array lets callers that loop over the result carry on after the failure.
        return nlohmann::ordered_json::array();
    }
    return json;
}

nlohmann::ordered_json SimulatorProcess::chatMessages() {
    return control("GET", "/_control/chat/messages");
}

void SimulatorProcess::clearChatMessages() {
    control("DELETE", "/_control/chat/messages");
}

nlohmann::ordered_json SimulatorProcess::requests(const QString& prefix) {
    // Encoding keeps the prefix a single query value: "/api/v2" is sent as "%2Fapi%2Fv2".
    return control("GET", "/_control/requests?prefix=" + QUrl::toPercentEncoding(prefix));
}

void SimulatorProcess::clearRequests() {
    control("DELETE", "/_control/requests");
}

void SimulatorProcess::armFault(const QString& prefix, const QString& fault, int count) {
    // The braces make a JSON object because each inner pair starts with a string.
    control("POST", "/_control/fault",
            {{"prefix", prefix.toStdString()}, {"fault", fault.toStdString()}, {"count", count}});
}

void SimulatorProcess::clearFaults() {
    control("DELETE", "/_control/fault");
}

void SimulatorProcess::setNetwork(const QString& type) {
    control("POST", "/_control/network", {{"type", type.toStdString()}});
}

// The body may be cut short without a sign of it here; fetch() also tells whether the transfer was
// complete.
QByteArray SimulatorProcess::getBlocking(const QString& pathOrUrl, int* status) {
    Answer answer = send("GET", pathOrUrl, {});
    if (status)
        *status = answer.status;
    return answer.body;
}

SimulatorProcess::Answer SimulatorProcess::fetch(
    const QString& pathOrUrl, const QList<QPair<QByteArray, QByteArray>>& headers) {
    return send("GET", pathOrUrl, {}, headers);
}
