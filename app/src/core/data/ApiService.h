#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPair>
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <type_traits>

#include "core/data/AppConfig.h"
#include "core/errors/ServerFailure.h"
#include "utils/Either.h"

class QNetworkReply;
class QNetworkRequest;
class TransferCancel;

// The one door to the shop's servers. Builds requests (base address, bearer token, JSON body),
// decodes JSON answers and turns every problem into a ServerFailure whose message is ready to
// show. Never throws to its callers; any number of calls may be outstanding at once.
//
// Error answers of get/post/del go to the error reporter (never the request body, which may
// hold a password: the report carries the answer body). Transport errors are not reported.
//
// Every exchange ends when nothing arrives for AppConfig::inactivityTimeoutMs, and an answer
// held in memory ends the call when it grows beyond AppConfig::maxAnswerBytes; a JSON answer
// nested deeper than JsonDecoder::kMaxDepth is a format error. Every failed call is logged
// once as a warning: method, path, HTTP status, the failure's text and its technical detail
// (never a query string, header or body).
class ApiService : public QObject {
    Q_OBJECT

public:
    using TokenProvider = std::function<QString()>;
    // chunk length, bytes received so far, announced total (0 when the server announced none)
    using ProgressCallback = std::function<void(qint64 chunk, qint64 received, qint64 total)>;
    using FormFields = QList<QPair<QString, QString>>;

    // An error answer of the shop API, as the error reporter receives it.
    struct ErrorAnswer {
        QString method;   // "GET", "POST" or "DELETE"
        QString url;      // the full request address
        QString message;  // the failure's message
        QString body;     // the decoded answer body, indented by two blanks per level
    };
    using ErrorReporter = std::function<void(const ErrorAnswer&)>;

    // Whether an error answer goes to the error reporter. The reporter's own requests use
    // `off`, so a failing report can never cause another report.
    enum class Reporting { on, off };

    // The token is read through the provider at each call; by default from the settings box.
    explicit ApiService(AppConfig config = AppConfig::current(), TokenProvider tokenProvider = {},
                        QObject* parent = nullptr);
    ~ApiService() override;

    void setErrorReporter(ErrorReporter reporter) { errorReporter_ = std::move(reporter); }
    // Calls that were started and have not ended yet.
    int pendingCalls() const { return pendingCalls_; }
    // The manager later calls go through (not owned; tests give one that scripts Qt's
    // answers); nullptr: the service's own.
    void setNetworkAccessManager(QNetworkAccessManager* network) {
        network_ = network != nullptr ? network : ownNetwork_;
    }
    const AppConfig& config() const { return config_; }

    template <typename T = nlohmann::ordered_json>
    QCoro::Task<Either<ServerFailure, T>> get(QString path, bool withBaseUrl = true,
                                              Reporting reporting = Reporting::on) {
        const QString address = withBaseUrl ? config_.apiBaseUrl + path : path;
        co_return convert<T>("GET", address,
                             co_await requestJson("GET", address, std::nullopt, reporting));
    }

    template <typename T = nlohmann::ordered_json>
    QCoro::Task<Either<ServerFailure, T>> post(QString path, nlohmann::ordered_json body) {
        const QString address = config_.apiBaseUrl + path;
        co_return convert<T>("POST", address,
                             co_await requestJson("POST", address, std::move(body), Reporting::on));
    }

    // DELETE; a missing body is sent as the JSON text null.
    template <typename T = nlohmann::ordered_json>
    QCoro::Task<Either<ServerFailure, T>> del(QString path, nlohmann::ordered_json body = nullptr) {
        const QString address = config_.apiBaseUrl + path;
        co_return convert<T>(
            "DELETE", address,
            co_await requestJson("DELETE", address, std::move(body), Reporting::on));
    }

    // Multipart form POST to the web site's social sign-in check. An answer whose text holds
    // "username" is the signed-in user; anything else is a failure built from the answer with
    // its HTTP status as "errorCode". Nothing is reported.
    template <typename T = nlohmann::ordered_json>
    QCoro::Task<Either<ServerFailure, T>> socialLogin(FormFields fields) {
        co_return convert<T>("POST", socialLoginAddress(),
                             co_await socialLoginJson(std::move(fields)));
    }

    // The whole body of a 200 answer; another status gives that status and an empty message,
    // a transport error statusCode 0 and the error's text. Nothing is reported.
    QCoro::Task<Either<ServerFailure, QByteArray>> download(QString url);

    // Streams the body into savePath without holding it in memory: chunks go to a temporary
    // file in the same folder, which replaces savePath only once the whole body has arrived.
    // Any failure (a status other than 200, a broken or short transfer, a write error, a body
    // or announced length beyond maxBytes, a cancel) leaves savePath as it was. The right side
    // is the number of bytes written. A cancel is not logged as a failure.
    QCoro::Task<Either<ServerFailure, qint64>> downloadStream(
        QString url, ProgressCallback onProgress, QString savePath,
        qint64 maxBytes = kMaxStreamBytes, std::shared_ptr<TransferCancel> cancel = nullptr);
    // The most a stream may bring when its caller knows no tighter bound: no file the program
    // downloads comes near it, and an answer that never ends stops there.
    static constexpr qint64 kMaxStreamBytes = 2LL * 1024 * 1024 * 1024;

    // For callers that refuse an answer the server gave (a 200 of the wrong shape): logs the
    // failed call like every other. `pathOrAddress` is a path under the API base address or a
    // whole address.
    void logRejectedAnswer(const char* method, const QString& pathOrAddress,
                           const ServerFailure& failure) const;
    // Where socialLogin posts.
    QString socialLoginAddress() const;

private:
    template <typename T>
    Either<ServerFailure, T> convert(const char* method, const QString& address,
                                     Either<ServerFailure, nlohmann::ordered_json> decoded) const {
        if (decoded.isLeft())
            return Left(decoded.left());
        if constexpr (std::is_same_v<T, nlohmann::ordered_json>) {
            return Right(std::move(decoded.right()));
        } else {
            // A value of another shape than the caller asked for: a format error.
            try {
                return Right(decoded.right().template get<T>());
            } catch (const std::exception& error) {
                ServerFailure failure = ServerFailure::fromException(error);
                logFailure(method, address, 200, failure);
                return Left(std::move(failure));
            }
        }
    }

    QCoro::Task<Either<ServerFailure, nlohmann::ordered_json>> requestJson(
        QByteArray verb, QString address, std::optional<nlohmann::ordered_json> body,
        Reporting reporting);
    QCoro::Task<Either<ServerFailure, nlohmann::ordered_json>> exchangeJson(
        QByteArray verb, QString address, std::optional<nlohmann::ordered_json> body,
        Reporting reporting, int& httpStatus);
    QCoro::Task<Either<ServerFailure, nlohmann::ordered_json>> socialLoginJson(FormFields fields);
    QCoro::Task<Either<ServerFailure, nlohmann::ordered_json>> exchangeSocialLogin(
        FormFields fields, int& httpStatus);
    QCoro::Task<Either<ServerFailure, QByteArray>> exchangeDownload(QString url, int& httpStatus);
    QCoro::Task<Either<ServerFailure, qint64>> exchangeDownloadStream(
        QString url, ProgressCallback onProgress, QString savePath, qint64 maxBytes,
        std::shared_ptr<TransferCancel> cancel, int& httpStatus);
    // With AppConfig::loopbackOnly, the failure for an address outside this machine.
    std::optional<ServerFailure> refusedHost(const QString& address) const;
    // One warning line per failed call; httpStatus 0 when no answer arrived.
    void logFailure(const char* method, const QString& address, int httpStatus,
                    const ServerFailure& failure) const;

    QNetworkRequest jsonRequest(const QString& address, bool withBody) const;
    QString currentToken() const;
    void reportErrorAnswer(ErrorAnswer answer) const;

    AppConfig config_;
    TokenProvider tokenProvider_;
    ErrorReporter errorReporter_;
    QNetworkAccessManager* ownNetwork_;
    QNetworkAccessManager* network_;
    int pendingCalls_ = 0;
};
