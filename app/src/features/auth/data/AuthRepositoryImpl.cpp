/*
 * Forwards account operations to the AuthDataSource, awaiting its task and returning the result as
 * it is. Failures arrive as the left side of the Either, so nothing is caught, retried or
 * translated here. No results are kept between calls.
 */
#include "features/auth/data/AuthRepositoryImpl.h"

using Json = AuthRepository::Json;

QCoro::Task<Either<Failure, UserModel>> AuthRepositoryImpl::login(Json map) {
    // The map is moved into the data source's coroutine, which owns it from then on; it must not
    // be read here afterwards.
    co_return co_await dataSource_.login(std::move(map));
}

QCoro::Task<Either<Failure, Json>> AuthRepositoryImpl::registerUser(Json map) {
    co_return co_await dataSource_.registerUser(std::move(map));
}

QCoro::Task<Either<Failure, QString>> AuthRepositoryImpl::confirmRegister(QString code,
                                                                          QString username) {
    co_return co_await dataSource_.confirmRegister(std::move(code), std::move(username));
}

QCoro::Task<Either<Failure, QString>> AuthRepositoryImpl::forgotPassword(QString username) {
    co_return co_await dataSource_.forgotPassword(std::move(username));
}

QCoro::Task<Either<Failure, QString>> AuthRepositoryImpl::confirmForgotPassword(Json map) {
    co_return co_await dataSource_.confirmForgotPassword(std::move(map));
}

QCoro::Task<Either<Failure, Json>> AuthRepositoryImpl::resetPassword(Json map) {
    co_return co_await dataSource_.resetPassword(std::move(map));
}

QCoro::Task<Either<Failure, Json>> AuthRepositoryImpl::changeUsername(ChangingUsernameModel model) {
    co_return co_await dataSource_.changeUsername(std::move(model));
}

QCoro::Task<Either<Failure, Json>> AuthRepositoryImpl::confirmChangingUsername(
    QString code, QString oldUsername) {
    // Both texts have the same type, so the compiler would not notice a swap: the code goes first,
    // then the old username.
    co_return co_await dataSource_.confirmChangingUsername(std::move(code), std::move(oldUsername));
}

QCoro::Task<Either<Failure, Json>> AuthRepositoryImpl::deleteAccount() {
    co_return co_await dataSource_.deleteAccount();
}

QCoro::Task<Either<Failure, Json>> AuthRepositoryImpl::confirmDelete(QString code) {
    co_return co_await dataSource_.confirmDelete(std::move(code));
}

QCoro::Task<Either<Failure, QString>> AuthRepositoryImpl::logout() {
    // Only the request is made; this layer holds no user or token to clear.
    co_return co_await dataSource_.logout();
}

QCoro::Task<Either<Failure, UserModel>> AuthRepositoryImpl::loginWithSocialMedia(SSOEnum type,
                                                                                 QString state) {
    // The enum is simply copied; only the text is worth moving.
    co_return co_await dataSource_.loginWithSocialMedia(type, std::move(state));
}
