/*
 * Passes requests to the remote source and converts its models to the entities the domain layer
 * uses, leaving failures as they are.
 */
#include "features/payments/data/PaymentsRepository.h"

#include "features/payments/data/PaymentsRemoteDataSource.h"

QCoro::Task<Either<ServerFailure, QList<PaymentEntity>>> PaymentsRepository::getPayments() {
    const auto answer = co_await remote_.getPayments();
    if (answer.isLeft())
        co_return Left(answer.left());
    // Each PaymentModel is copied into its PaymentEntity base, which holds all of its data fields.
    co_return Right(QList<PaymentEntity>(answer.right().cbegin(), answer.right().cend()));
}

QCoro::Task<Either<ServerFailure, std::optional<BookEntity>>> PaymentsRepository::checkPayments(
    qint64 id) {
    const auto answer = co_await remote_.checkPayments(id);
    if (answer.isLeft())
        co_return Left(answer.left());
    // An empty optional has to be handled before the dereference below.
    if (!answer.right())
        co_return Right(std::optional<BookEntity>());
    co_return Right(std::optional<BookEntity>(*answer.right()));
}
