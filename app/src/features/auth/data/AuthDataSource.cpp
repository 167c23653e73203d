/*
 * Sends account requests through ApiService and turns each answer into an Either, with the failure
 * on the left. Some methods return the JSON answer as it came, some replace a success by a fixed
 * text through constant(), and the two sign-in methods build a UserModel. Parsing for a sign-in
 * may throw; the exception is caught in the same method, logged as a rejected answer and returned
 * as a failure, so callers have one error path. The object keeps no session or user between calls.
 */
#include "features/auth/data/AuthDataSource.h"

#include <stdexcept>

#include "core/data/ResponseModel.h"
#include "features/auth/domain/AuthRequestValues.h"
#include "features/auth/domain/UsernameType.h"
#include "services/DeviceInfoService.h"

namespace {

using Json = nlohmann::ordered_json;

// The JSON library stores text as std::string and expects UTF-8, which toStdString produces.
std::string utf8(const QString& text) {
    return text.toStdString();
}

// For requests where only success matters: the answer's content is dropped and `value` takes its
// place, while a failure passes through with its details.
template <typename T>
Either<Failure, T> constant(const Either<Failure, Json>& answer, T value) {
    if (answer.isLeft())
        return Left(answer.left());
    return Right(std::move(value));
}

// The "data" object of a signed-in answer of the shop web site.
UserModel socialUser(const Json& answer, SSOEnum type) {
    // at() throws when "data" is missing; the check below covers a "data" of another type. Both
    // end in the catch of loginWithSocialMedia.
    const Json& data = answer.at("data");
    if (!data.is_object())
        throw std::runtime_error("the sign-in answer has no \"data\" object");
    // Renames "sessid" to the "token" that UserModel is given. An absent field is passed on as
    // null, so UserModel::fromJson decides whether that is acceptable.
    UserModel user = UserModel::fromJson(Json{{"username", data.value("username", Json())},
                                              {"token", data.value("sessid", Json())}});
    // The answer's name fields are not read: the display name of the service stands in as first
    // name.
    user.firstName = SSO::displayName(type);
    user.lastName = QString();
    return user;
}

}  // namespace

AuthDataSource::AuthDataSource(ApiService& api, VersionProvider appVersion)
    : api_(api), appVersion_(std::move(appVersion)) {}

// Asked again for each social sign-in; the text is not cached.
QString AuthDataSource::appVersion() const {
    return appVersion_ ? appVersion_() : DeviceInfoService::instance().versionText();
}

// The body is taken by value, as in the other methods: a coroutine keeps its own copy across the
// wait, where a reference to the caller's object could dangle.
QCoro::Task<Either<Failure, UserModel>> AuthDataSource::login(Json map) {
    const auto answer = co_await api_.post(QStringLiteral("/v2/auth"), std::move(map));
    if (answer.isLeft())
        co_return Left(answer.left());
    // An answer without a user object must not count as a sign-in.
    try {
        const auto response =
            ResponseModel<Json>::fromJson(answer.right(), [](const std::optional<Json>& payload) {
                // Covers a missing payload as well as null, a list or plain text. Throwing here
                // leads to the catch below, so the caller gets a left value.
                if (!payload || !payload->is_object())
                    throw std::runtime_error("the sign-in answer has no user in \"payload\"");
                return *payload;
            });
        co_return Right(UserModel::fromJson(response.payload));
    } catch (const std::exception& error) {
        const ServerFailure failure = ServerFailure::fromException(error);
        // Logs the method, the path and the failure, but not the request body, which holds the
        // credentials.
        api_.logRejectedAnswer("POST", QStringLiteral("/v2/auth"), failure);
        co_return Left(failure);
    }
}

QCoro::Task<Either<Failure, Json>> AuthDataSource::registerUser(Json map) {
    co_return co_await api_.post(QStringLiteral("/v2/register"), std::move(map));
}

QCoro::Task<Either<Failure, QString>> AuthDataSource::confirmRegister(QString code,
                                                                      QString username) {
    const Json body{
        {"username", utf8(username)}, {"code", utf8(code)}, {"os", utf8(AuthRequestValues::kOs)}};
    co_return constant(co_await api_.post(QStringLiteral("/v2/register/confirm"), body), QString());
}

QCoro::Task<Either<Failure, QString>> AuthDataSource::forgotPassword(QString username) {
    const Json body{{"username", utf8(username)}, {"type", utf8(AuthRequestValues::kClientType)}};
    // The fixed text carries no information from the server; callers learn only that the request
    // succeeded.
    co_return constant(co_await api_.post(QStringLiteral("/v2/user/forgot-password"), body),
                       QStringLiteral("value"));
}

QCoro::Task<Either<Failure, QString>> AuthDataSource::confirmForgotPassword(Json map) {
    co_return constant(co_await api_.post(QStringLiteral("/v2/user/confirm"), std::move(map)),
                       QString());
}

QCoro::Task<Either<Failure, Json>> AuthDataSource::resetPassword(Json map) {
    co_return co_await api_.post(QStringLiteral("/v2/user/reset-password"), std::move(map));
}

QCoro::Task<Either<Failure, Json>> AuthDataSource::changeUsername(ChangingUsernameModel model) {
    co_return co_await api_.post(QStringLiteral("/v2/user/change-username"), model.toJson());
}

QCoro::Task<Either<Failure, Json>> AuthDataSource::confirmChangingUsername(QString code,
                                                                           QString oldUsername) {
    // The type is worked out from the old username, so the two fields cannot disagree.
    const Json body{{"old_username", utf8(oldUsername)},
                    {"username_type", utf8(getUsernameType(oldUsername))},
                    {"code", utf8(code)}};
    co_return co_await api_.post(QStringLiteral("/v2/user/confirm-change-username"), body);
}

// Sent without a body; the code belongs to the separate request in confirmDelete.
QCoro::Task<Either<Failure, Json>> AuthDataSource::deleteAccount() {
    co_return co_await api_.del(QStringLiteral("/v2/user/delete"));
}

QCoro::Task<Either<Failure, Json>> AuthDataSource::confirmDelete(QString code) {
    const Json body{{"code", utf8(code)}};
    co_return co_await api_.del(QStringLiteral("/v2/user/confirm-delete"), body);
}

QCoro::Task<Either<Failure, QString>> AuthDataSource::logout() {
    // A failed request stays a failure here, so "Success" is returned only when the server
    // answered without one.
    co_return constant(co_await api_.get(QStringLiteral("/auth/logout")),
                       QStringLiteral("Success"));
}

QCoro::Task<Either<Failure, UserModel>> AuthDataSource::loginWithSocialMedia(SSOEnum type,
                                                                             QString state) {
    const ApiService::FormFields fields{{QStringLiteral("service"), SSO::serviceCode(type)},
                                        {QStringLiteral("os"), AuthRequestValues::kOs},
                                        {QStringLiteral("ver"), appVersion()},
                                        {QStringLiteral("type"), AuthRequestValues::kClientType},
                                        {QStringLiteral("state"), state}};
    // A left answer is returned before any parsing and without the extra log entry, which is kept
    // for answers that arrived but could not be used.
    const auto answer = co_await api_.socialLogin(fields);
    if (answer.isLeft())
        co_return Left(answer.left());
    try {
        co_return Right(socialUser(answer.right(), type));
    } catch (const std::exception& error) {
        const ServerFailure failure = ServerFailure::fromException(error);
        api_.logRejectedAnswer("POST", api_.socialLoginAddress(), failure);
        co_return Left(failure);
    }
}

// The whole text must be a decimal number that fits 64 bits: "4821" gives 4821 and "0421" gives
// 421, while "48a1", an empty text or an overflowing number gives null.
Json AuthDataSource::codeAsInteger(const QString& code) {
    bool ok = false;
    const qlonglong number = code.toLongLong(&ok);
    return ok ? Json(number) : Json(nullptr);
}
