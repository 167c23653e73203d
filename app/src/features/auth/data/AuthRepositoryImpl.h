/*
 * Lets code that knows only the AuthRepository interface reach the account requests of one
 * AuthDataSource, with an override for each operation that awaits the data source's method of the
 * same name.
 */
#pragma once

#include "features/auth/data/AuthDataSource.h"
#include "features/auth/domain/AuthRepository.h"

// Hands every operation to the data source unchanged.
class AuthRepositoryImpl : public AuthRepository {
public:
    // The data source is borrowed and must outlive this object and its unfinished tasks.
    explicit AuthRepositoryImpl(AuthDataSource& dataSource) : dataSource_(dataSource) {}

    // Arguments come by value because these are coroutines: the caller's objects may be gone
    // before the task ends.
    QCoro::Task<Either<Failure, UserModel>> login(Json map) override;
    QCoro::Task<Either<Failure, Json>> registerUser(Json map) override;
    QCoro::Task<Either<Failure, QString>> confirmRegister(QString code, QString username) override;
    QCoro::Task<Either<Failure, QString>> forgotPassword(QString username) override;
    QCoro::Task<Either<Failure, QString>> confirmForgotPassword(Json map) override;
    QCoro::Task<Either<Failure, Json>> resetPassword(Json map) override;
    QCoro::Task<Either<Failure, Json>> changeUsername(ChangingUsernameModel model) override;
    QCoro::Task<Either<Failure, Json>> confirmChangingUsername(QString code,
                                                               QString oldUsername) override;
    QCoro::Task<Either<Failure, Json>> deleteAccount() override;
    QCoro::Task<Either<Failure, Json>> confirmDelete(QString code) override;
    QCoro::Task<Either<Failure, QString>> logout() override;
    QCoro::Task<Either<Failure, UserModel>> loginWithSocialMedia(SSOEnum type,
                                                                 QString state) override;

private:
    // Not owned, and as a reference it cannot be pointed at another data source later.
    AuthDataSource& dataSource_;
};
