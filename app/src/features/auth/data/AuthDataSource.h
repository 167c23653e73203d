#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <functional>
#include <nlohmann/json.hpp>

#include "core/data/ApiService.h"
#include "features/auth/data/ChangingUsernameModel.h"
#include "features/auth/data/UserModel.h"
#include "features/auth/domain/SSOEnum.h"

// Builds every account request and unwraps its answer. Failures are handed on unchanged as
// the API client produced them. Request bodies may hold a password: they are never logged.
class AuthDataSource {
public:
    using Json = nlohmann::ordered_json;
    // The running program's version text, as the platform reports it.
    using VersionProvider = std::function<QString()>;

    // Without a version provider the version comes from DeviceInfoService.
    explicit AuthDataSource(ApiService& api, VersionProvider appVersion = {});

    // POST /v2/auth; the user is the answer's "payload" object.
    QCoro::Task<Either<Failure, UserModel>> login(Json map);
    // POST /v2/register ("register" is a keyword).
    QCoro::Task<Either<Failure, Json>> registerUser(Json map);
    // POST /v2/register/confirm {"username", "code", "os"}; right is "".
    QCoro::Task<Either<Failure, QString>> confirmRegister(QString code, QString username);
    // POST /v2/user/forgot-password {"username", "type"}; right is "value".
    QCoro::Task<Either<Failure, QString>> forgotPassword(QString username);
    // POST /v2/user/confirm {"username", "code"}; right is "".
    QCoro::Task<Either<Failure, QString>> confirmForgotPassword(Json map);
    // POST /v2/user/reset-password {"username", "password", "old_password"}.
    QCoro::Task<Either<Failure, Json>> resetPassword(Json map);
    // POST /v2/user/change-username.
    QCoro::Task<Either<Failure, Json>> changeUsername(ChangingUsernameModel model);
    // POST /v2/user/confirm-change-username {"old_username", "username_type", "code"}.
    QCoro::Task<Either<Failure, Json>> confirmChangingUsername(QString code, QString oldUsername);
    // DELETE /v2/user/delete ("delete" is a keyword).
    QCoro::Task<Either<Failure, Json>> deleteAccount();
    // DELETE /v2/user/confirm-delete {"code"}.
    QCoro::Task<Either<Failure, Json>> confirmDelete(QString code);
    // GET /auth/logout; right is "Success".
    QCoro::Task<Either<Failure, QString>> logout();
    // Asks the shop web site whether the state text has been signed in through the service.
    // A failure with status 200 means "not yet".
    QCoro::Task<Either<Failure, UserModel>> loginWithSocialMedia(SSOEnum type, QString state);

    // The "code" of the forgotten-password confirmation: the code as an integer, or null when
    // it is not a number.
    static Json codeAsInteger(const QString& code);

private:
    QString appVersion() const;

    ApiService& api_;
    VersionProvider appVersion_;
};
