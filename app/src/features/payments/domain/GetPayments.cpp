/*
 * Takes the repository from the service locator once, at construction, unless one is passed in;
 * the call only forwards to it.
 */
#include "features/payments/domain/GetPayments.h"

#include "core/data/ServiceLocator.h"
#include "features/payments/data/PaymentsRepository.h"

GetPayments::GetPayments() : GetPayments(locator().get<PaymentsRepository>()) {}

QCoro::Task<Either<ServerFailure, QList<PaymentEntity>>> GetPayments::operator()() const {
    co_return co_await repository_->getPayments();
}
