#pragma once

#include <QCoro/QCoroTask>
#include <QList>

#include "core/errors/ServerFailure.h"
#include "features/payments/domain/PaymentEntity.h"
#include "utils/Either.h"

class PaymentsRepository;

// The signed-in user's order history.
class GetPayments {
public:
    explicit GetPayments(PaymentsRepository& repository) : repository_(&repository) {}
    // Over the registry's payments repository.
    GetPayments();

    QCoro::Task<Either<ServerFailure, QList<PaymentEntity>>> operator()() const;

private:
    PaymentsRepository* repository_;
};
