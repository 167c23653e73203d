/*
 * Declares the asynchronous account operations behind AuthBloc, which awaits each result and tests
 * for the failure side before reading the value. Arguments are passed by value, so an implementing
 * coroutine can still use them after it suspends.
 */
#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <nlohmann/json.hpp>

#include "core/errors/ServerFailure.h"
#include "features/auth/data/ChangingUsernameModel.h"
#include "features/auth/data/UserModel.h"
#include "features/auth/domain/SSOEnum.h"
#include "utils/Either.h"

// The account operations the session state machine starts. Each completes with the server's
// failure or the operation's value.
class AuthRepository {
public:
    using Json = nlohmann::ordered_json;

    virtual ~AuthRepository() = default;

    virtual QCoro::Task<Either<Failure, UserModel>> login(Json map) = 0;
    virtual QCoro::Task<Either<Failure, Json>> registerUser(Json map) = 0;
    // AuthBloc passes the username remembered from the registration, not one typed again with the
    // code.
    virtual QCoro::Task<Either<Failure, QString>> confirmRegister(QString code,
                                                                  QString username) = 0;
    virtual QCoro::Task<Either<Failure, QString>> forgotPassword(QString username) = 0;
    // The body carries the code as an integer, while the other confirming operations take it as
    // text.
    virtual QCoro::Task<Either<Failure, QString>> confirmForgotPassword(Json map) = 0;
    virtual QCoro::Task<Either<Failure, Json>> resetPassword(Json map) = 0;
    virtual QCoro::Task<Either<Failure, Json>> changeUsername(ChangingUsernameModel model) = 0;
    virtual QCoro::Task<Either<Failure, Json>> confirmChangingUsername(QString code,
                                                                       QString oldUsername) = 0;
    virtual QCoro::Task<Either<Failure, Json>> deleteAccount() = 0;
    virtual QCoro::Task<Either<Failure, Json>> confirmDelete(QString code) = 0;
    virtual QCoro::Task<Either<Failure, QString>> logout() = 0;
    // Asked repeatedly with the same state text. A failure with status code 200 means that nobody
    // has signed in with it yet, and AuthBloc asks again; another failure ends the attempt.
    virtual QCoro::Task<Either<Failure, UserModel>> loginWithSocialMedia(SSOEnum type,
                                                                         QString state) = 0;
};
