#include "core/data/ApiService.h"

#include <QCoreApplication>
#include <QHttpMultiPart>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSaveFile>
#include <QUrl>
#include <coroutine>
#include <stdexcept>

#include "core/LogCategories.h"
#include "core/data/HostRule.h"
#include "core/data/JsonDecoder.h"
#include "core/data/ReplyWatchdog.h"
#include "core/data/TransferCancel.h"
#include "core/storage/AppPref.h"
#include "utils/Localization.h"

namespace {

using Json = nlohmann::ordered_json;
using Transport = ServerFailure::TransportError;

// How much of a streamed body Qt may hold before it stops reading the socket. Keeps the memory
// of a download flat whatever the file size; small buffers also measured as fast as large ones
// on loopback (bench_download_stream).
constexpr qint64 kStreamReadBuffer = 256 * 1024;

// Completes when the reply has finished. Also completes (with false) when the reply is
// destroyed before it finished, for example together with its network manager.
class ReplyFinished {
public:
    explicit ReplyFinished(QNetworkReply* reply) : reply_(reply) {}

    bool await_ready() const noexcept { return !reply_ || reply_->isFinished(); }

    void await_suspend(std::coroutine_handle<> waiting) {
        finished_ = QObject::connect(reply_, &QNetworkReply::finished, [this, waiting] {
            disconnectAll();
            waiting.resume();
        });
        destroyed_ = QObject::connect(reply_, &QObject::destroyed, [this, waiting] {
            disconnectAll();
            // Resumed after the reply is fully gone, not from inside its destructor.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [waiting] { waiting.resume(); },
                Qt::QueuedConnection);
        });
    }

    bool await_resume() const noexcept { return !reply_.isNull() && reply_->isFinished(); }

private:
    void disconnectAll() {
        QObject::disconnect(finished_);
        QObject::disconnect(destroyed_);
    }

    QPointer<QNetworkReply> reply_;
    QMetaObject::Connection finished_;
    QMetaObject::Connection destroyed_;
};

// Owns a reply for the length of one call; the reply may also vanish with its manager.
class ReplyHolder {
public:
    explicit ReplyHolder(QNetworkReply* reply) : reply_(reply) {}
    ReplyHolder(const ReplyHolder&) = delete;
    ReplyHolder& operator=(const ReplyHolder&) = delete;
    ~ReplyHolder() {
        if (reply_)
            reply_->deleteLater();
    }
    QNetworkReply* get() const { return reply_.data(); }
    QNetworkReply* operator->() const { return reply_.data(); }
    explicit operator bool() const { return !reply_.isNull(); }

private:
    QPointer<QNetworkReply> reply_;
};

int httpStatus(const QNetworkReply& reply) {
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool hasHttpStatus(const QNetworkReply& reply) {
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
}

// Errors of the connection itself (network and proxy layers, Qt's codes below 200) count even
// when a status line had already arrived: the body is then incomplete.
bool isConnectionError(QNetworkReply::NetworkError error) {
    return error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

ServerFailure transportFailure(const QNetworkReply& reply) {
    switch (reply.error()) {
        case QNetworkReply::SslHandshakeFailedError:
            return ServerFailure::fromTransport(Transport::tls);
        case QNetworkReply::TooManyRedirectsError:
        case QNetworkReply::InsecureRedirectError:
        case QNetworkReply::ProtocolUnknownError:
        case QNetworkReply::ProtocolInvalidOperationError:
        case QNetworkReply::ProtocolFailure:
            return ServerFailure::fromTransport(Transport::protocol);
        default:
            break;
    }
    if (isConnectionError(reply.error()))
        return ServerFailure::fromTransport(Transport::socket);
    // Qt's error text names the whole address, query included, which the log never shows.
    return ServerFailure{0, trKey("toast.something_went_wrong"),
                         QStringLiteral("network error %1").arg(static_cast<int>(reply.error()))};
}

// A failure of the exchange itself, or nothing when an HTTP answer (of any status) arrived whole.
std::optional<ServerFailure> exchangeFailure(const QNetworkReply& reply) {
    const auto error = reply.error();
    if (error == QNetworkReply::NoError)
        return std::nullopt;
    if (!isConnectionError(error) && hasHttpStatus(reply))
        return std::nullopt;
    return transportFailure(reply);
}

// Qt can end a reply whose connection closed while the body was still arriving as if it had
// completed, without an error; the announced length is then the only way to tell. (A body
// without an announced length that breaks off that way cannot be told from a whole one.)
bool endedEarly(const QNetworkReply& reply, qint64 received) {
    // An announced length counts the compressed bytes; Qt hands over the inflated ones.
    const QByteArray encoding = reply.rawHeader("Content-Encoding").trimmed().toLower();
    if (!encoding.isEmpty() && encoding != "identity")
        return false;
    const QVariant announced = reply.header(QNetworkRequest::ContentLengthHeader);
    return announced.isValid() && received != announced.toLongLong();
}

Json decodeJson(const QByteArray& bytes) {
    return JsonDecoder::decode(bytes);
}

// Only for decoded answers: their nesting is bounded, so printing them cannot run out of stack.
QString indented(const Json& value) {
    return QString::fromStdString(value.dump(2, ' ', false, Json::error_handler_t::replace));
}

QNetworkRequest plainRequest(const QString& address) {
    QNetworkRequest request{QUrl(address, QUrl::TolerantMode)};
    return request;
}

// Disconnects when the call ends, so nothing fires into a finished coroutine's frame.
class ScopedConnection {
public:
    explicit ScopedConnection(QMetaObject::Connection connection) : connection_(connection) {}
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { QObject::disconnect(connection_); }

private:
    QMetaObject::Connection connection_;
};

// The file's name and the system's reason go to the log; the message says what happened.
ServerFailure fileFailure(const QFileDevice& file) {
    qCWarning(lcApi).noquote()
        << QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString());
    return ServerFailure{0,
                         Localization::instance().text(QStringLiteral("toast.file_not_written"))};
}

ServerFailure tooLargeFile() {
    return ServerFailure{0, Localization::instance().text(QStringLiteral("toast.file_too_large"))};
}

// Never shown: whoever cancels a transfer knows it did.
ServerFailure cancelledTransfer() {
    return ServerFailure{0, QStringLiteral("cancelled")};
}

QString defaultToken() {
    return AppPref::getString(AppPref::kToken);
}

}  // namespace

ApiService::ApiService(AppConfig config, TokenProvider tokenProvider, QObject* parent)
    : QObject(parent),
      config_(std::move(config)),
      tokenProvider_(tokenProvider ? std::move(tokenProvider) : TokenProvider(&defaultToken)),
      ownNetwork_(new QNetworkAccessManager(this)),
      network_(ownNetwork_) {}

ApiService::~ApiService() = default;

QString ApiService::currentToken() const {
    try {
        return tokenProvider_();
    } catch (const std::exception&) {
        return {};
    }
}

QNetworkRequest ApiService::jsonRequest(const QString& address, bool withBody) const {
    QNetworkRequest request = plainRequest(address);
    const QString token = currentToken();
    if (!token.isEmpty())
        request.setRawHeader("authorization", "Bearer " + token.toUtf8());
    if (withBody)
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    return request;
}

void ApiService::reportErrorAnswer(ErrorAnswer answer) const {
    if (!errorReporter_)
        return;
    try {
        errorReporter_(answer);
    } catch (const std::exception&) {
        // The reporter never affects the caller's result.
    }
}

QCoro::Task<Either<ServerFailure, Json>> ApiService::requestJson(QByteArray verb, QString address,
                                                                 std::optional<Json> body,
                                                                 Reporting reporting) {
    QPointer<ApiService> self(this);
    ++pendingCalls_;
    int status = 0;
    auto result = co_await exchangeJson(verb, address, std::move(body), reporting, status);
    if (result.isLeft() && self)
        self->logFailure(verb.constData(), address, status, result.left());
    if (self)
        --self->pendingCalls_;
    co_return result;
}

QCoro::Task<Either<ServerFailure, Json>> ApiService::exchangeJson(QByteArray verb, QString address,
                                                                  std::optional<Json> body,
                                                                  Reporting reporting,
                                                                  int& httpStatusOut) {
    QPointer<ApiService> self(this);
    if (auto refused = refusedHost(address))
        co_return Left(*refused);
    try {
        const QNetworkRequest request = jsonRequest(address, body.has_value());
        const QByteArray payload = body ? QByteArray::fromStdString(body->dump()) : QByteArray();
        ReplyHolder reply(body ? network_->sendCustomRequest(request, verb, payload)
                               : network_->sendCustomRequest(request, verb));
        ReplyWatchdog watchdog(reply.get(), config_.inactivityTimeoutMs, config_.maxAnswerBytes);
        if (!co_await ReplyFinished(reply.get())) {
            co_return Left(ServerFailure::fromTransport(Transport::socket));
        }
        httpStatusOut = httpStatus(*reply.get());
        if (watchdog.tripped())
            co_return Left(ServerFailure::fromTransport(*watchdog.tripped()));
        if (auto failure = exchangeFailure(*reply.get()))
            co_return Left(*failure);

        const int status = httpStatusOut;
        // Decoded before the status is looked at: a body that is not JSON is a format error
        // whatever the status (a 500 page of HTML, for example) and is not reported.
        const QByteArray bytes = watchdog.takeBody();
        if (endedEarly(*reply.get(), bytes.size())) {
            co_return Left(ServerFailure::fromTransport(Transport::socket));
        }
        Json decoded = decodeJson(bytes);
        if (status == 200)
            co_return Right(std::move(decoded));

        ServerFailure failure = ServerFailure::fromJson(decoded);
        if (reporting == Reporting::on && self) {
            self->reportErrorAnswer(ErrorAnswer{QString::fromLatin1(verb), address, failure.message,
                                                indented(decoded)});
        }
        co_return Left(std::move(failure));
    } catch (const std::exception& error) {
        co_return Left(ServerFailure::fromException(error));
    }
}

QString ApiService::socialLoginAddress() const {
    return config_.siteBaseUrl + QStringLiteral("/zenvoro/newapi/checkstate");
}

QCoro::Task<Either<ServerFailure, Json>> ApiService::socialLoginJson(FormFields fields) {
    QPointer<ApiService> self(this);
    ++pendingCalls_;
    const QString address = socialLoginAddress();
    int status = 0;
    auto result = co_await exchangeSocialLogin(std::move(fields), status);
    if (result.isLeft() && self)
        self->logFailure("POST", address, status, result.left());
    if (self)
        --self->pendingCalls_;
    co_return result;
}

QCoro::Task<Either<ServerFailure, Json>> ApiService::exchangeSocialLogin(FormFields fields,
                                                                         int& httpStatusOut) {
    if (auto refused = refusedHost(socialLoginAddress()))
        co_return Left(*refused);
    try {
        auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        for (const auto& [name, value] : fields) {
            QHttpPart part;
            part.setHeader(QNetworkRequest::ContentDispositionHeader,
                           QStringLiteral("form-data; name=\"%1\"").arg(name));
            part.setBody(value.toUtf8());
            form->append(part);
        }
        ReplyHolder reply(network_->post(plainRequest(socialLoginAddress()), form));
        form->setParent(reply.get());
        ReplyWatchdog watchdog(reply.get(), config_.inactivityTimeoutMs, config_.maxAnswerBytes);
        if (!co_await ReplyFinished(reply.get())) {
            co_return Left(ServerFailure::fromTransport(Transport::socket));
        }
        httpStatusOut = httpStatus(*reply.get());
        if (watchdog.tripped())
            co_return Left(ServerFailure::fromTransport(*watchdog.tripped()));
        if (auto failure = exchangeFailure(*reply.get()))
            co_return Left(*failure);

        const QByteArray bytes = watchdog.takeBody();
        Json decoded = decodeJson(bytes);
        if (bytes.contains("username"))
            co_return Right(std::move(decoded));
        if (!decoded.is_object())
            decoded = Json::object();
        decoded["errorCode"] = httpStatus(*reply.get());
        co_return Left(ServerFailure::fromJson(decoded));
    } catch (const std::exception& error) {
        co_return Left(ServerFailure::fromException(error));
    }
}

QCoro::Task<Either<ServerFailure, QByteArray>> ApiService::download(QString url) {
    QPointer<ApiService> self(this);
    ++pendingCalls_;
    int status = 0;
    auto result = co_await exchangeDownload(url, status);
    if (result.isLeft() && self)
        self->logFailure("GET", url, status, result.left());
    if (self)
        --self->pendingCalls_;
    co_return result;
}

QCoro::Task<Either<ServerFailure, QByteArray>> ApiService::exchangeDownload(QString url,
                                                                            int& httpStatusOut) {
    if (auto refused = refusedHost(url))
        co_return Left(*refused);
    QNetworkRequest request = plainRequest(url);
    // Taken as sent, so that the received length can be checked against the announced one.
    request.setRawHeader("Accept-Encoding", "identity");
    ReplyHolder reply(network_->get(request));
    // The whole body is held in memory, so it has the size limit of the JSON answers.
    ReplyWatchdog watchdog(reply.get(), config_.inactivityTimeoutMs, config_.maxAnswerBytes);
    if (!co_await ReplyFinished(reply.get())) {
        co_return Left(ServerFailure::fromTransport(Transport::socket));
    }
    httpStatusOut = httpStatus(*reply.get());
    if (watchdog.tripped())
        co_return Left(ServerFailure::fromTransport(*watchdog.tripped()));
    if (exchangeFailure(*reply.get()))
        co_return Left(ServerFailure{0, reply->errorString()});
    const int status = httpStatusOut;
    if (status != 200)
        co_return Left(ServerFailure{status, QString()});
    QByteArray body = watchdog.takeBody();
    if (endedEarly(*reply.get(), body.size())) {
        co_return Left(ServerFailure{0, QStringLiteral("Connection closed")});
    }
    co_return Right(std::move(body));
}

QCoro::Task<Either<ServerFailure, qint64>> ApiService::downloadStream(
    QString url, ProgressCallback onProgress, QString savePath, qint64 maxBytes,
    std::shared_ptr<TransferCancel> cancel) {
    QPointer<ApiService> self(this);
    ++pendingCalls_;
    int status = 0;
    auto result = co_await exchangeDownloadStream(url, std::move(onProgress), std::move(savePath),
                                                  maxBytes, cancel, status);
    const bool cancelled = cancel && cancel->isCancelled();
    if (result.isLeft() && self && !cancelled)
        self->logFailure("GET", url, status, result.left());
    if (self)
        --self->pendingCalls_;
    co_return result;
}

QCoro::Task<Either<ServerFailure, qint64>> ApiService::exchangeDownloadStream(
    QString url, ProgressCallback onProgress, QString savePath, qint64 maxBytes,
    std::shared_ptr<TransferCancel> cancel, int& httpStatusOut) {
    if (auto refused = refusedHost(url))
        co_return Left(*refused);
    if (cancel && cancel->isCancelled())
        co_return Left(cancelledTransfer());
    // The body goes to a temporary file next to savePath; commit() renames it into place.
    QSaveFile file(savePath);
    if (!file.open(QIODevice::WriteOnly))
        co_return Left(fileFailure(file));

    QNetworkRequest request = plainRequest(url);
    // Bodies are taken as sent: Qt's transparent decompression would make the received count
    // disagree with the announced length, which is how a cut transfer is recognised.
    request.setRawHeader("Accept-Encoding", "identity");
    ReplyHolder reply(network_->get(request));
    reply->setReadBufferSize(kStreamReadBuffer);
    // No memory limit: the body goes to the file, which maxBytes bounds.
    ReplyWatchdog watchdog(reply.get(), config_.inactivityTimeoutMs, std::nullopt);

    std::optional<ServerFailure> failure;
    qint64 received = 0;
    qint64 total = 0;
    bool statusSeen = false;
    // Aborting is queued: an abort emits finished(), which must not resume this coroutine
    // from inside the read handler.
    auto stop = [&](ServerFailure reason) {
        if (failure)
            return;
        failure = std::move(reason);
        QNetworkReply* running = reply.get();
        QMetaObject::invokeMethod(
            running,
            [running] {
                if (!running->isFinished())
                    running->abort();
            },
            Qt::QueuedConnection);
    };
    auto drain = [&] {
        if (failure) {
            if (reply->isOpen())
                reply->skip(reply->bytesAvailable());
            return;
        }
        if (!statusSeen) {
            if (!hasHttpStatus(*reply.get()))
                return;  // nothing has arrived
            statusSeen = true;
            const int status = httpStatus(*reply.get());
            if (status != 200)
                return stop(ServerFailure{status, QString()});
            total = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
            if (total > maxBytes)
                return stop(tooLargeFile());
        }
        while (reply->bytesAvailable() > 0) {
            const QByteArray chunk = reply->read(reply->bytesAvailable());
            // A server that sends more than it may (an answer that never ends) is stopped
            // before the excess reaches the disk.
            if (chunk.size() > maxBytes - received)
                return stop(tooLargeFile());
            if (file.write(chunk) != chunk.size())
                return stop(fileFailure(file));
            received += chunk.size();
            try {
                if (onProgress)
                    onProgress(chunk.size(), received, total);
            } catch (const std::exception& error) {
                return stop(ServerFailure::fromException(error));
            }
        }
    };
    ScopedConnection reading(
        QObject::connect(reply.get(), &QIODevice::readyRead, reply.get(), drain));
    std::optional<ScopedConnection> cancelling;
    if (cancel) {
        cancelling.emplace(QObject::connect(cancel.get(), &TransferCancel::cancelled, reply.get(),
                                            [&] { stop(cancelledTransfer()); }));
    }

    if (!co_await ReplyFinished(reply.get())) {
        co_return Left(ServerFailure::fromTransport(Transport::socket));
    }
    httpStatusOut = httpStatus(*reply.get());
    // Every early return below drops the temporary file and leaves savePath untouched.
    if (watchdog.tripped())
        co_return Left(ServerFailure::fromTransport(*watchdog.tripped()));
    drain();
    if (failure)
        co_return Left(*failure);
    if (auto broken = exchangeFailure(*reply.get()))
        co_return Left(*broken);
    const int status = httpStatus(*reply.get());
    if (status != 200)
        co_return Left(ServerFailure{status, QString()});
    if (endedEarly(*reply.get(), received)) {
        co_return Left(ServerFailure::fromTransport(Transport::socket));
    }
    if (!file.commit())
        co_return Left(fileFailure(file));
    co_return Right(received);
}

void ApiService::logRejectedAnswer(const char* method, const QString& pathOrAddress,
                                   const ServerFailure& failure) const {
    const bool isPath = pathOrAddress.startsWith(QLatin1Char('/'));
    logFailure(method, isPath ? config_.apiBaseUrl + pathOrAddress : pathOrAddress, 200, failure);
}

void ApiService::logFailure(const char* method, const QString& address, int httpStatus,
                            const ServerFailure& failure) const {
    // The path only: queries can carry user input, and the chat service's path carries the
    // bot token, which is masked.
    QString path = QUrl(address, QUrl::TolerantMode).path();
    if (!config_.botToken.isEmpty())
        path.replace(config_.botToken, QStringLiteral("<token>"));
    const QString status =
        httpStatus > 0 ? QStringLiteral("status %1").arg(httpStatus) : QStringLiteral("no answer");
    QString line = QStringLiteral("%1 %2 failed (%3): %4")
                       .arg(QString::fromLatin1(method), path, status, failure.message);
    if (!failure.detail.isEmpty())
        line += QStringLiteral(" (%1)").arg(failure.detail);
    qCWarning(lcApi).noquote() << line;
}

std::optional<ServerFailure> ApiService::refusedHost(const QString& address) const {
    const std::optional<QString> refusal = HostRule(config_.loopbackOnly).refusal(address);
    if (!refusal)
        return std::nullopt;
    qCWarning(lcApi).noquote() << *refusal;
    return ServerFailure{0, *refusal};
}
