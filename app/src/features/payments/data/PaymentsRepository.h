/*
 * Declares the step between the remote source and the use cases, whose results are entities and
 * not JSON models.
 */
#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <optional>

#include "core/errors/ServerFailure.h"
#include "features/books/domain/BookEntity.h"
#include "features/payments/domain/PaymentEntity.h"
#include "utils/Either.h"

class PaymentsRemoteDataSource;

// Forwards the order history and the purchase check unchanged.
class PaymentsRepository {
public:
    // The source is held by reference and not owned, so it must outlive this object and its
    // running requests.
    explicit PaymentsRepository(PaymentsRemoteDataSource& remote) : remote_(remote) {}

    QCoro::Task<Either<ServerFailure, QList<PaymentEntity>>> getPayments();
    QCoro::Task<Either<ServerFailure, std::optional<BookEntity>>> checkPayments(qint64 id);

private:
    PaymentsRemoteDataSource& remote_;
};
